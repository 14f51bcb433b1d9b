#pragma once
// One dig, from the shovel meeting a detected find to the save: the hole, the points and the find
// in the round's inventory, the find's picture on show until a tap, then the save.
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"

namespace zorvik {

class Wykopywanie;

struct DigSequence {
    // The dig routine of the round, started by the shovel's contact with `found`.
    static engine::Routine run(Wykopywanie& round, engine::ObjectRef found);

private:
    // A dug find on show: its picture and the scale it grows to.
    struct Shown {
        engine::ObjectRef picture;
        float targetScale = 0;
    };
    static void digHole(Wykopywanie& round, engine::Vector3 at);
    static Shown showFind(Wykopywanie& round, const std::string& name);
    static engine::Routine growPicture(Shown shown);
    static engine::Routine waitForDismissal(Wykopywanie& round);
};

}  // namespace zorvik

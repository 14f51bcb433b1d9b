#pragma once
// The round's inventory and pause screen, and its end-of-round form: a backdrop, a caption and a
// grid of the finds' pictures with their counts, laid out and cleared one piece a frame.
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"

namespace zorvik {

class Wykopywanie;

struct InventoryScreen {
    // Opens the screen, or closes it when it is open; only with the field in play or the screen up.
    static engine::Routine toggle(Wykopywanie& round, bool koniec);
    // From the opening until the end of the closing the screen holds the detector upright, and an
    // enlarged picture moves it beside its description; on the field it stands where it was kept.
    static bool holdsDetector(const Wykopywanie& round);

private:
    static engine::Routine open(Wykopywanie& round, bool koniec, engine::Vector3 camera);
    static engine::Routine close(Wykopywanie& round);
    static engine::Vector2 viewHalf(Wykopywanie& round);
};

}  // namespace zorvik

#pragma once
// An inventory picture (a clone of a find's picture resource): pressed, it grows and moves aside
// with its description; pressed again, it goes back. It also tells the round how large a dug
// find is shown.
#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class SkalowaniePrzedmiotowWEkwipunku : public engine::BehaviourOf<SkalowaniePrzedmiotowWEkwipunku> {
public:
    engine::ObjectRef Canvas;
    float PowiekszenieSkaliX = 0;  // scale added per enlargement step (picture resource)
    std::optional<engine::Vector3> OstatniaPozycja;  // position when the picture started
    std::optional<engine::Vector3> PierwotnaSkala;   // scale when the picture started
    engine::ObjectRef kamera;        // the main camera's object
    bool powieksz = false;           // the picture is enlarged
    engine::ObjectRef wykrywacz;     // "Zorvik STEROWANIE": in the round it moves instead of the camera
    engine::ObjectRef wykrywaczM;    // "Zorvik"
    std::int16_t numerPrzedmiotu = 0;    // selects the description row
    std::int16_t wartoscPrzedmiotu = 0;  // value (picture resource)
    float mnoznikWartosciPrzedmiotu = 1; // sale price multiplier (picture resource)
    engine::ObjectRef opis;          // "Opis(Clone)", the description text
    bool zablokowane = false;        // presses are ignored

    void start() override;
    void onPressDown() override;
    // The scale of a dug find on show: six steps larger than the picture's own.
    float WezSkale() const;

private:
    void moveView(float dx);
};

}  // namespace zorvik

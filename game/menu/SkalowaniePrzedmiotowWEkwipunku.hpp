#pragma once
// An inventory picture (a clone of a find's picture resource): pressed, it grows and moves aside
// with its description; pressed again, it goes back. In the menu the enlarged view also shows its
// sale price and a sell button, and the picture sells itself. It also tells the round how large
// a dug find is shown.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
    std::int16_t wartoscPrzedmiotu = 0;  // value (picture resource); in the menu the sale price of one piece
    float mnoznikWartosciPrzedmiotu = 1; // sale price multiplier (picture resource)
    engine::ObjectRef cenaText;          // menu: "CenaPrzedmiotu", the detail view's price
    engine::ObjectRef opis;              // "Opis(Clone)", the description text
    engine::ObjectRef sprzedajPrzycisk;  // menu: "SprzedajPrzycisk", the detail view's sell button
    std::string nazwaPrzedmiotuBezClone; // menu: the inventory entry this picture shows
    bool zablokowane = false;            // presses are ignored (sell-all has begun)
    // Working copies of the menu inventory's two records.
    std::vector<std::string> EkwipunekWMenu;
    std::vector<float> IlosciPrzedmiotowWEkwipunkuWMenu;

    void start() override;
    void onPressDown() override;
    const engine::MessageTable& messages() const override;

    // The scale of a dug find on show: six steps larger than the picture's own.
    float WezSkale() const;
    // Menu: sells one piece of this picture's entry, or every piece of it.
    void Sprzedaj(bool wszystkie);
    void ZablokujMozliwoscKlikniecia();
    // Back to the grid from the detail view; afterwards `powieksz` = !info.
    void PowrotDoNormalnosci(bool info);

private:
    bool inMenu() const;
    void moveView(float dx);
    void enlarge();
    void returnToNormal();
    void backToGrid();
};

}  // namespace zorvik

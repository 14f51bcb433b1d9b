/*
 * Holds the menu's panels as one compile-time table and answers questions about them by lookup.
 * Each row names its parent, so the rows form a tree with Main at the root. panelOf uses the enum
 * value as the index, and offsetFromParent and depthOf build on it. Two static_asserts guard that
 * indexing, so adding a panel means adding its row at the matching place.
 */
#include "game/menu/MenuPanelTable.hpp"

#include <array>

#include "game/menu/MenuNames.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/online/OnlineNames.hpp"
#include "game/support/SupportNames.hpp"

namespace zorvik::menu {

namespace {

using P = Przycisk2;
using enum Panel;
constexpr Opening kAbsolute = Opening::Absolute, kRelative = Opening::Relative;
constexpr Closing kNothing = Closing::Nothing, kTell = Closing::TellController;

// A row stands where its panel's camera place says (MenuPlaces.hpp).
constexpr MenuPanel row(Panel panel, std::string_view name, bool P::*flag, Panel parent, Opening opening,
                        Closing closing, std::string_view close = {}, std::string_view alsoClose = {}) {
    return {panel, name, cameraOf(panel), flag, parent, opening, closing, close, alsoClose};
}

// Main names itself as parent because it has nothing above it; code that walks upward must stop
// there. Rows without a flag pass nullptr, so a reader has to test the flag before using it on the
// controller.
constexpr std::array kPanels = {
    row(Main, "main", nullptr, Main, kAbsolute, kTell, msg::kZapytanieWyjdz),
    row(Settings, "settings", &P::Uotwarte, Main, kRelative, kTell, msg::kOtworzZamknijUstawienia),
    row(ResetQuestion, "reset-question", &P::Rpotwierdzenie, Settings, kRelative, kTell, msg::kZapytanieReset),
    row(ExitQuestion, "exit-question", &P::Wpotwierdzenie, Main, kRelative, kTell, msg::kZapytanieWyjdz),
    row(Shop, "shop", &P::Sotwarte, Main, kRelative, kTell, msg::kOtworzZamknijSklep),
    row(Detectors, "detectors", &P::Wotwarte, Shop, kAbsolute, kTell, msg::kOtworzZamknijWykrywaczeMetali),
    row(Inventory, "inventory", &P::Potwarte, Shop, kAbsolute, kTell, msg::kOtworzZamknijPrzedmioty),
    row(ItemDetail, "item-detail", nullptr, Inventory, kRelative, Closing::PictureBack),
    row(SellAllQuestion, "sell-all-question", &P::Spotwierdzenie, Inventory, kAbsolute, kTell,
        msg::kZapytanieSprzedaj),
    row(Codes, "codes", &P::Kotwarte, Shop, kAbsolute, kTell, msg::kOtworzZamknijKody),
    row(Support, "support", nullptr, Main, kAbsolute, Closing::TellSupport, support::msg::kZapytanieSlij),
    row(SupportWaiting, "support-waiting", nullptr, Support, kAbsolute, kNothing),
    row(BestScores, "best-scores", &P::StatOtwarte, Main, kAbsolute, kTell, msg::kOtworzZamknijStatystyki),
    row(Registration, "registration", &P::RejestrOtwarte, BestScores, kAbsolute, kTell,
        msg::kOtworzZamknijRejestracje, online::kDeinteraktywujPrzyciskiRejestracji),
    row(AllPlayers, "all-players", &P::WszystkieWynikiOtwarte, BestScores, kAbsolute, kTell,
        msg::kOtworzZamknijWszystkieWyniki, online::kWyczyscWszystkieWyniki),
    row(HouseAdvert, "house-advert", nullptr, Main, kRelative, kTell, msg::kWyjdzZMojejAutorskiejReklamy),
    row(Loading, "loading", nullptr, Main, kAbsolute, kNothing),
    row(ShuttingDown, "shutting-down", nullptr, Main, kAbsolute, kNothing),
};
// The array takes its size from the rows, so a missing or extra row shows up only through this
// check.
static_assert(kPanels.size() == kPanelCount);
// Swapping the Shop and Detectors rows, for instance, would make panelOf return the wrong one for
// both; here it stops the build instead.
static_assert([] {
    for (std::size_t i = 0; i < kPanels.size(); ++i)
        if (static_cast<std::size_t>(kPanels[i].panel) != i) return false;
    return true;
}(), "the rows stand in the order of Panel");

}  // namespace

std::span<const MenuPanel> menuPanels() { return kPanels; }

// There is no range check, so the value must be a real panel and not a number cast to Panel.
const MenuPanel& panelOf(Panel panel) { return kPanels[static_cast<std::size_t>(panel)]; }

// Main is its own parent, so its offset comes out as zero.
engine::Vector2 offsetFromParent(const MenuPanel& panel) { return panel.camera - panelOf(panel.parent).camera; }

// Climbs parent by parent until Main: SellAllQuestion goes to Inventory, Shop, then Main, giving
// 3. A row whose parents never reached Main would keep this loop running forever.
int depthOf(const MenuPanel& panel) {
    int depth = 0;
    for (const MenuPanel* p = &panel; p->panel != Panel::Main; p = &panelOf(p->parent)) ++depth;
    return depth;
}

}  // namespace zorvik::menu

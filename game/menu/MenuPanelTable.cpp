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

constexpr std::array kPanels = {
    MenuPanel{Main, "main", {0, 0}, nullptr, Main, kAbsolute, kTell, msg::kZapytanieWyjdz, {}},
    MenuPanel{Settings, "settings", {0, -15}, &P::Uotwarte, Main, kRelative, kTell, msg::kOtworzZamknijUstawienia,
              {}},
    MenuPanel{ResetQuestion, "reset-question", {0, -75}, &P::Rpotwierdzenie, Settings, kRelative, kTell,
              msg::kZapytanieReset, {}},
    MenuPanel{ExitQuestion, "exit-question", {0, -90}, &P::Wpotwierdzenie, Main, kRelative, kTell,
              msg::kZapytanieWyjdz, {}},
    MenuPanel{Shop, "shop", {0, -30}, &P::Sotwarte, Main, kRelative, kTell, msg::kOtworzZamknijSklep, {}},
    MenuPanel{Detectors, "detectors", {0, -225}, &P::Wotwarte, Shop, kAbsolute, kTell,
              msg::kOtworzZamknijWykrywaczeMetali, {}},
    MenuPanel{Inventory, "inventory", {0, -200}, &P::Potwarte, Shop, kAbsolute, kTell, msg::kOtworzZamknijPrzedmioty,
              {}},
    MenuPanel{ItemDetail, "item-detail", {50, -200}, nullptr, Inventory, kRelative, Closing::PictureBack, {}, {}},
    MenuPanel{SellAllQuestion, "sell-all-question", {0, -280}, &P::Spotwierdzenie, Inventory, kAbsolute, kTell,
              msg::kZapytanieSprzedaj, {}},
    MenuPanel{Codes, "codes", {0, -160}, &P::Kotwarte, Shop, kAbsolute, kTell, msg::kOtworzZamknijKody, {}},
    MenuPanel{Support, "support", {0, -125}, nullptr, Main, kAbsolute, Closing::TellSupport,
              support::msg::kZapytanieSlij, {}},
    MenuPanel{SupportWaiting, "support-waiting", {0, -140}, nullptr, Support, kAbsolute, kNothing, {}, {}},
    MenuPanel{BestScores, "best-scores", {0, -240}, &P::StatOtwarte, Main, kAbsolute, kTell,
              msg::kOtworzZamknijStatystyki, {}},
    MenuPanel{Registration, "registration", {0, -260}, &P::RejestrOtwarte, BestScores, kAbsolute, kTell,
              msg::kOtworzZamknijRejestracje, online::kDeinteraktywujPrzyciskiRejestracji},
    MenuPanel{AllPlayers, "all-players", {0, -300}, &P::WszystkieWynikiOtwarte, BestScores, kAbsolute, kTell,
              msg::kOtworzZamknijWszystkieWyniki, online::kWyczyscWszystkieWyniki},
    MenuPanel{HouseAdvert, "house-advert", {-25, 0}, nullptr, Main, kRelative, kTell,
              msg::kWyjdzZMojejAutorskiejReklamy, {}},
    MenuPanel{Loading, "loading", {0, -50}, nullptr, Main, kAbsolute, kNothing, {}, {}},
    MenuPanel{ShuttingDown, "shutting-down", {0, -105}, nullptr, Main, kAbsolute, kNothing, {}, {}},
};
static_assert(kPanels.size() == kPanelCount);
static_assert([] {
    for (std::size_t i = 0; i < kPanels.size(); ++i)
        if (static_cast<std::size_t>(kPanels[i].panel) != i) return false;
    return true;
}(), "the rows stand in the order of Panel");

}  // namespace

std::span<const MenuPanel> menuPanels() { return kPanels; }

const MenuPanel& panelOf(Panel panel) { return kPanels[static_cast<std::size_t>(panel)]; }

engine::Vector2 offsetFromParent(const MenuPanel& panel) { return panel.camera - panelOf(panel.parent).camera; }

int depthOf(const MenuPanel& panel) {
    int depth = 0;
    for (const MenuPanel* p = &panel; p->panel != Panel::Main; p = &panelOf(p->parent)) ++depth;
    return depth;
}

}  // namespace zorvik::menu

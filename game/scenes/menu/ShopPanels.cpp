// The upgrades panel (30 below the main menu) and the detectors panel.
#include <string>

#include "engine/assets/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/MenuPanelTable.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/menu/shop/ChosenGroundPicture.hpp"
#include "game/scenes/Catalogue.hpp"
#include "game/scenes/menu/MenuPanels.hpp"
#include "game/scenes/menu/MenuRows.hpp"

namespace zorvik::menuscene {

using engine::GameObject;
using namespace menurows;
namespace msg = menu::msg;

namespace {
// The upgrades' captions name a price and two levels: a little higher than the wide button, for
// a third line in the longest language.
constexpr engine::Vector2 kUpgradeButton{kWideButton.x, 0.92f};
}  // namespace

// Two columns: the upgrade buttons are 7.2 wide around -3.6 and end at 0, and the links to other
// panels start at 3.9 - 2.3 = 1.6. Rows are 1 unit apart and the upgrade buttons 0.92 high, so
// only 0.08 separates them; a taller button would overlap its neighbour.
void buildShopPanel(MenuBuild& b, Przycisk2& menu) {
    GameObject& p = b.panel("ShopPanel", menu::panelOf(menu::Panel::Shop).camera);
    b.text(p, "Shop Title", kUpgradesHeading, {0, 4.3f}, kBodySize * 1.3f, 15);
    // Untagged, because it shows an amount that a reset by the language relay would wipe.
    menu.Pieniadze2 = b.text(p, "Pieniadze2", kMoney, {0, 3.5f}, kBodySize, 8, false);
    // Each upgrade's button shows its name, price and level on its own caption.
    menu.kup1 = b.button(p, "Kup1", kDetection, {-3.6f, 2.4f}, kUpgradeButton, b.toMenu(msg::kKup1), "kup1", false)
                    .transform().findChild("kup1")->gameObject();
    // The menu keeps the caption object, not the button. The name given to `button` and the one
    // looked up must be identical, since the result of `findChild` is used without a test; the
    // round-length button follows the same pattern.
    menu.kup2 = b.button(p, "Kup2", kFasterSearch, {-3.6f, 1.4f}, kUpgradeButton, b.toMenu(msg::kKup2), "kup2", false)
                    .transform().findChild("kup2")->gameObject();
    menu.kup3 = b.button(p, "Kup3", kShorterCharging, {-3.6f, 0.4f}, kUpgradeButton, b.toMenu(msg::kKup3), "kup3", false)
                    .transform().findChild("kup3")->gameObject();
    menu.RundaPrzycisk = b.button(p, "ZmienCzasTrwania", kRoundLength, {-3.6f, -0.6f}, kUpgradeButton,
                                  b.toMenu(msg::kZmienCzasTrwania), "RundaPrzycisk", false)
                             .transform().findChild("RundaPrzycisk")->gameObject();
    // The background button shows the chosen ground under its label.
    GameObject& background = b.button(p, "ZmienTLO", -1, {-3.6f, -2.15f}, {2.4f, 1.2f}, b.toMenu(msg::kZmienTLO));
    auto& ground = background.addComponent<ChosenGroundPicture>();
    // Both pictures are supplied up front, so the component can show either without asking for
    // resources.
    ground.firstGround = b.resources.sprite("GrassGround");
    ground.secondGround = b.resources.sprite("SandGround");
    // A child of the button, so its 0.8 counts from the button's centre: -2.15 + 0.8 = -1.35 on
    // the panel, above the picture's top edge at -1.55.
    menu.TLOPrzycisk = b.text(background, "TLOPrzycisk", kBackgroundChoice, {0, 0.8f}, kCaptionSize, 7);
    // Qualified because `zorvik::kDetectors`, the count used in the detectors panel, is visible
    // here too and the bare name would be ambiguous.
    b.button(p, "OpenDetectors", menurows::kDetectors, {3.9f, 2.4f}, kButton, b.toMenu(msg::kOtworzZamknijWykrywaczeMetali));
    b.button(p, "OpenItems", kYourItems, {3.9f, 1.4f}, kButton, b.toMenu(msg::kOtworzZamknijPrzedmioty));
    b.button(p, "OpenCodes", kCodeTitle, {3.9f, 0.4f}, kButton, b.toMenu(msg::kOtworzZamknijKody));
    b.button(p, "MoneyVideo", kMoneyVideo, {3.9f, -0.6f}, kButton,
             b.toMenu(msg::kObejrzyjVideo, std::string("PIENIADZE")));
    b.button(p, "CloseShop", kReturn, {0, -4.1f}, kButton, b.toMenu(msg::kOtworzZamknijSklep));
}

void buildDetectorsPanel(MenuBuild& b, Przycisk2& menu) {
    GameObject& p = b.panel("DetectorsPanel", menu::panelOf(menu::Panel::Detectors).camera);
    b.text(p, "Detectors Title", menurows::kDetectors, {0, 4.3f}, kTitleSize, 14);
    menu.Pieniadze3 = b.text(p, "Pieniadze3", kMoney, {0, 3.5f}, kBodySize, 8, false);
    constexpr float kIconY = 1.3f;
    // The marker lies behind the chosen detector's picture.
    GameObject& marker = b.image(p, "IkonkaWyboruWykrywacza", "Panel", {0, kIconY}, {2.6f, 3.4f});
    // `image` places pictures at -0.01, in front; this moves the marker back. It is 2.6 by 3.4
    // against 2.2 for a detector's picture, so a rim shows around the chosen one.
    marker.transform().setLocalPosition({0, kIconY, 0.02f});
    marker.getComponent<engine::UiImage>()->color = {1, 0.85f, 0.3f, 1};
    menu.IkonkaWyboruWykrywacza = marker;
    for (int n = 0; n < zorvik::kDetectors; ++n) {
        // Columns are 3 units apart: n = 0 is at -6 and n = 4 at 6. Buttons 2.7 wide then reach
        // 7.35, inside the visible 8; a sixth column would be at 9, outside it.
        float x = -6.0f + float(n) * 3.0f;
        std::string number = std::to_string(n);
        // The four lists grow by one entry per pass, so position n in each of them is detector n.
        // Skipping a push for some detector would shift the later ones.
        menu.IkonkaWykrywacza.push_back(
            b.image(p, "IkonkaWykrywacza" + number, detectorKinds()[std::size_t(n)].headSprite(), {x, kIconY}, {2.2f, 2.2f}));
        GameObject& unlock = b.button(p, "KupW" + number, kUnlock, {x, -1.0f}, {2.7f, 0.8f}, b.toMenu(msg::kKupW, n));
        menu.PrzyciskiOdblokW.push_back(unlock);
        GameObject& price = b.text(p, "TextCenyW" + number, -1, {x, -1.75f}, kCaptionSize, 2.8f, false);
        // `at` throws if the menu has no starting price for this detector, so the prices must be
        // filled in before this panel is built.
        price.getComponent<engine::UiText>()->text = std::to_string(menu.CenyStartoweW.at(std::size_t(n)));
        // Placed in panel units first and only then hung under the unlock button, so that price
        // and button belong together.
        price.transform().setParent(&unlock.transform(), true);
        menu.TextCenyW.push_back(price);
        // Detector 0 comes with the game: it is never for sale.
        unlock.setActive(n != 0);
        // Built for detector 0 as well, which can be chosen although it has no active unlock
        // button.
        menu.PrzyciskiWyboruW.push_back(
            b.button(p, "WybierzW" + number, kSelect, {x, -2.6f}, {2.7f, 0.8f}, b.toMenu(msg::kWybierzW, n)));
    }
    b.button(p, "CloseDetectors", kReturn, {0, -4.1f}, kButton, b.toMenu(msg::kOtworzZamknijWykrywaczeMetali));
}

}  // namespace zorvik::menuscene

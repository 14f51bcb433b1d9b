/*
 * Moves an inventory picture between its place in the grid and a detail view, and sells its entry
 * from the stored menu inventory. start() looks up the scene objects and remembers the grid
 * position and scale that returnToNormal() later restores. The view travels by a relative offset,
 * so each move out needs exactly one move back, and powieksz records which side the picture is on.
 * A sale reads the records afresh, books the money, and only then writes the reduced inventory and
 * updates or removes the picture.
 */
#include "game/menu/SkalowaniePrzedmiotowWEkwipunku.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/inventory/InventoryRules.hpp"
#include "game/shared/Labels.hpp"
#include "game/shared/MoneyGain.hpp"
#include "game/storage/ArrayRecords.hpp"
#include "game/storage/Money.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

namespace {
// The detail view lies this far right of the grid; the view moves there and back.
constexpr float kDetailOffset = 50.0f;
// Height of the enlarged picture above the camera's centre.
constexpr float kDetailRise = 3.8f;
// Both count steps of PowiekszenieSkaliX: at 0.1 a step, a picture of scale 1.0 enlarges to 1.5,
// while WezSkale() answers 1.6.
constexpr int kEnlargeSteps = 5, kShowSteps = 6;
constexpr std::string_view kCloneSuffix = "(Clone)";

// "Coin(Clone)" becomes "Coin". The records hold template names, so a clone's own name would match
// no entry. Only one suffix is removed.
std::string withoutCloneSuffix(const std::string& name) {
    if (!name.ends_with(kCloneSuffix)) return name;
    return name.substr(0, name.size() - kCloneSuffix.size());
}
}  // namespace

const engine::MessageTable& SkalowaniePrzedmiotowWEkwipunku::messages() const {
    // Built on the first call and shared by all pictures. Senders such as Przycisk2::SWP() use
    // these names as text, so a rename must be made on both sides.
    static const engine::MessageTable table = engine::MessageTable{}
        .on("Sprzedaj", &SkalowaniePrzedmiotowWEkwipunku::Sprzedaj)
        .on("ZablokujMozliwoscKlikniecia", &SkalowaniePrzedmiotowWEkwipunku::ZablokujMozliwoscKlikniecia)
        .on("PowrotDoNormalnosci", &SkalowaniePrzedmiotowWEkwipunku::PowrotDoNormalnosci);
    return table;
}

bool SkalowaniePrzedmiotowWEkwipunku::inMenu() const { return scene()->name() == menu::kMenuScene; }

void SkalowaniePrzedmiotowWEkwipunku::start() {
    if (inMenu()) {
        cenaText = find(menu::kSalePriceObject);
        sprzedajPrzycisk = find(menu::kSellButtonObject);
        nazwaPrzedmiotuBezClone = withoutCloneSuffix(gameObject().name());
        // The price replaces the raw value in the same field, so this must run once per picture; a
        // second run would apply the multiplier again.
        wartoscPrzedmiotu = salePrice(wartoscPrzedmiotu, mnoznikWartosciPrzedmiotu);
    }
    opis = find(menu::kDescriptionObject);
    Canvas = find("Canvas");
    wykrywacz = find("Zorvik STEROWANIE");
    wykrywaczM = find("Zorvik");
    PierwotnaSkala = transform().localScale();
    OstatniaPozycja = transform().position();
    if (engine::Camera* camera = engine::Camera::main(*scene())) kamera = camera->gameObject();
}

float SkalowaniePrzedmiotowWEkwipunku::WezSkale() const {
    return transform().localScale().x + float(kShowSteps) * PowiekszenieSkaliX;
}

// In the round the detector carries the camera; elsewhere the camera moves itself.
void SkalowaniePrzedmiotowWEkwipunku::moveView(float dx) {
    engine::GameObject* moved = wykrywacz ? wykrywacz.get() : kamera.get();
    if (!moved) return;
    engine::Vector3 p = moved->transform().position();
    moved->transform().setPosition({p.x + dx, p.y, p.z});
}

void SkalowaniePrzedmiotowWEkwipunku::onPressDown() {
    if (zablokowane) return;
    powieksz = !powieksz;
    if (powieksz)
        enlarge();
    else
        returnToNormal();
}

// The view moves back without a check, so calling this for a picture in the grid would push the
// view off to the left. backToGrid() and removeInventory() test powieksz first.
void SkalowaniePrzedmiotowWEkwipunku::returnToNormal() {
    moveView(-kDetailOffset);
    engine::Vector3 p = transform().position();
    transform().setPosition({p.x, p.y, p.z + 0.01f});
    // Both are empty until start() has run. The remembered position also overrides the small z
    // step above.
    if (PierwotnaSkala) transform().setLocalScale(*PierwotnaSkala);
    if (OstatniaPozycja) transform().setPosition(*OstatniaPozycja);
}

void SkalowaniePrzedmiotowWEkwipunku::enlarge() {
    engine::Vector3 p = transform().position();
    transform().setPosition({p.x, p.y, p.z - 0.01f});
    engine::Vector3 s = transform().localScale();
    float grow = float(kEnlargeSteps) * PowiekszenieSkaliX;
    transform().setLocalScale({s.x + grow, s.y + grow, s.z});
    // The target is worked out before moveView() shifts the camera. With the camera at x 10,
    // picture and view both end at 60; in the other order the picture would land at 110.
    engine::Vector3 c = kamera ? kamera->transform().position() : engine::Vector3{};
    // Read again so that z keeps the 0.01 step made above.
    p = transform().position();
    transform().setPosition({c.x + kDetailOffset, c.y + kDetailRise, p.z});
    moveView(kDetailOffset);
    if (inMenu())
        if (engine::GameObject* button = sprzedajPrzycisk.get()) sendMessage(*button, "Ustaw", gameObject().name());
    if (opis) sendMessage(*opis.get(), "WprowadzOpisPrzedmiotu", short(numerPrzedmiotu));
    if (inMenu())
        if (engine::GameObject* price = cenaText.get())
            sendMessage(*price, "ZmienJezykMessage", " " + std::to_string(wartoscPrzedmiotu));
}

void SkalowaniePrzedmiotowWEkwipunku::PowrotDoNormalnosci(bool info) {
    returnToNormal();
    powieksz = !info;
}

void SkalowaniePrzedmiotowWEkwipunku::ZablokujMozliwoscKlikniecia() { zablokowane = true; }

void SkalowaniePrzedmiotowWEkwipunku::Sprzedaj(bool wszystkie) {
    if (!inMenu()) return;
    engine::StoredSettings& s = settings();
    // Read anew for each sale, because another picture may have changed the records since, as
    // happens when everything is sold in turn.
    WczytajTabliceString(s, kEkwipunekWMenu, EkwipunekWMenu, EmptyRecordWarning::Log);
    WczytajTabliceFloat(s, kIlosciPrzedmiotowWEkwipunkuWMenu, IlosciPrzedmiotowWEkwipunkuWMenu, EmptyRecordWarning::Log);
    MenuInventory inventory{EkwipunekWMenu, countsForNames(IlosciPrzedmiotowWEkwipunkuWMenu, EkwipunekWMenu.size())};
    // This changes only the inventory in memory. The stored records stay as they were until the
    // money has been accepted.
    const SaleOutcome sale = sellFrom(inventory, nazwaPrzedmiotuBezClone, wszystkie);
    // Money that does not parse or would overflow abandons the sale before anything is written.
    const std::int64_t earned = sale.sold > 0 ? saleTotal(sale.sold, wartoscPrzedmiotu) : 0;
    if (sale.sold > 0 && !addMoney(s, earned)) {
        backToGrid();
        return;
    }
    moneyfeedback::announceGain(gameObject(), earned);
    // The redraw reads the stored money, so it must come after addMoney().
    if (engine::GameObject* controller = find(menu::kControllerObject))
        sendMessage(*controller, menu::msg::kAktualizacjaJezyka);
    EkwipunekWMenu = inventory.names;
    IlosciPrzedmiotowWEkwipunkuWMenu.assign(inventory.counts.begin(), inventory.counts.end());
    if (sale.found) {
        ZapiszTablice(s, kEkwipunekWMenu, inventory.names);
        ZapiszTablice(s, kIlosciPrzedmiotowWEkwipunkuWMenu, inventory.counts);
    }
    s.save();
    // The same name that showInventory() gave the label, such as "Coin(Clone)ILOSC".
    engine::GameObject* label = find(gameObject().name() + std::string(menu::kCountLabelSuffix));
    if (sale.removed) {
        // When the last piece is sold from the detail view, the picture is destroyed and no press
        // could bring the view back, so it moves here.
        if (!wszystkie && powieksz) moveView(-kDetailOffset);
        if (label) destroy(*label);
        destroy(gameObject());
        return;
    }
    if (sale.found) setLabel(label, std::to_string(sale.left));
    backToGrid();
}

// A picture that was not enlarged stays as it is.
void SkalowaniePrzedmiotowWEkwipunku::backToGrid() {
    if (!powieksz) return;
    powieksz = false;
    returnToNormal();
}

}  // namespace zorvik

// The menu inventory panel: one picture per kind of find in a grid, each with its count label,
// built and removed by a stepped routine; a second press while it runs is ignored.
#include <algorithm>

#include "engine/assets/Resources.hpp"
#include "engine/core/EngineContext.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/MenuPanelTable.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/menu/SkalowaniePrzedmiotowWEkwipunku.hpp"
#include "game/menu/inventory/InventoryRules.hpp"
#include "game/movement/DopasujKamereDoEkranu.hpp"
#include "game/shared/Labels.hpp"
#include "game/storage/ArrayRecords.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

namespace {

// Pictures stand this deep in the panel; their count labels a little in front, above left.
constexpr float kPictureDepth = 74;
constexpr engine::Vector3 kLabelOffset{-0.7f, 0.45f, -4.2f};
constexpr float kStepSeconds = 0.001f;

engine::Camera* cameraOf(const engine::ObjectRef& object) {
    engine::GameObject* o = object.get();
    return o ? o->getComponent<engine::Camera>() : nullptr;
}

}  // namespace

// The size outside the panel is the screen fit's while the camera has one, so a screen resized
// or turned meanwhile opens and closes the panel for its new shape.
void Przycisk2::refreshOutsideSize(const engine::Camera& camera) {
    if (const auto* fit = camera.gameObject().getComponent<DopasujKamereDoEkranu>(); fit && fit->fittedSize() > 0)
        K = fit->fittedSize();
    else if (K == 0)
        K = camera.size;
}

void Przycisk2::OtworzZamknijPrzedmioty() { startRoutine(OtworzZamknijEkwipunekWMenu()); }

engine::Routine Przycisk2::OtworzZamknijEkwipunekWMenu() {
    if (EkwipunekZajety || sellingAll_) co_return;
    engine::Camera* camera = cameraOf(kamera);
    if (!camera) co_return;
    EkwipunekZajety = true;
    engine::StoredSettings& s = settings();
    WczytajTabliceString(s, kEkwipunekWMenu, EkwipunekWMenu, EmptyRecordWarning::Silent);
    WczytajTabliceFloat(s, kIlosciPrzedmiotowWEkwipunkuWMenu, IlosciPrzedmiotowWEkwipunkuWMenu,
                        EmptyRecordWarning::Silent);
    refreshOutsideSize(*camera);
    Potwarte = !Potwarte;
    if (Potwarte) {
        moveCamera(menu::panelOf(menu::Panel::Inventory).camera.y);
        // A phone held upright needs more than the rule gives to show the first column whole.
        camera->size = std::max(openPanelCameraSize(K), cameraSizeShowing(kMenuGridHalfExtent, engine().screenSize(), 0));
        co_await showInventory();
    } else {
        co_await removeInventory();
        moveCamera(menu::panelOf(menu::Panel::Shop).camera.y);
        if (engine::Camera* c = cameraOf(kamera)) {
            refreshOutsideSize(*c);
            c->size = K;
        }
    }
    EkwipunekZajety = false;
}

engine::Routine Przycisk2::showInventory() {
    const std::vector<int> counts = countsForNames(IlosciPrzedmiotowWEkwipunkuWMenu, EkwipunekWMenu.size());
    const std::vector<std::string> names = EkwipunekWMenu;
    engine::GameObject* view = kamera.get();
    if (!view) co_return;
    // The grid hangs from where the panel was opened, even if a picture pressed meanwhile moves the view.
    const engine::Vector3 c = view->transform().position();
    int slot = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const engine::GameObject* original = resources().templateObject(names[i]);
        if (!original) {
            engine::Log::warning("The menu inventory holds \"" + names[i] + "\", which has no picture");
            continue;
        }
        const engine::Vector2 at = menuGridOffset(slot++);
        engine::GameObject& picture =
            instantiate(*original, {c.x + at.x, c.y + at.y, kPictureDepth}, engine::Quaternion::identity());
        if (NapisIloscPrzedmiotu) {
            engine::GameObject& label = instantiate(*NapisIloscPrzedmiotu, {0, 0, -10}, engine::Quaternion::identity());
            if (engine::GameObject* canvas = CanvasS.get()) label.transform().setParent(&canvas->transform(), true);
            label.setName(picture.name() + std::string(menu::kCountLabelSuffix));
            setLabel(&label, std::to_string(counts[i]));
            label.transform().setPosition(picture.transform().position() + kLabelOffset);
        }
        co_await engine::Wait{kStepSeconds};
    }
}

// From the last picture to the first; a picture sold meanwhile is simply gone.
engine::Routine Przycisk2::removeInventory() {
    std::vector<engine::ObjectRef> pictures;
    for (engine::GameObject* p : findAllWithTag(menu::kInventoryTag)) pictures.emplace_back(p);
    for (const engine::ObjectRef& ref : pictures)
        if (engine::GameObject* p = ref.get())
            if (auto* scaling = p->getComponent<SkalowaniePrzedmiotowWEkwipunku>(); scaling && scaling->powieksz)
                scaling->PowrotDoNormalnosci(true);
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
        engine::GameObject* picture = it->get();
        if (!picture) continue;
        if (engine::GameObject* label = find(picture->name() + std::string(menu::kCountLabelSuffix))) destroy(*label);
        destroy(*picture);
        co_await engine::Wait{kStepSeconds};
    }
}

void Przycisk2::ZapytanieSprzedaj() {
    toggle(menu::Panel::SellAllQuestion);
}

void Przycisk2::SprzedajWszystkiePrzedmioty() { startRoutine(SWP()); }

// Every picture is blocked first, then sold whole, one after the other, each sale reading and
// writing the records itself.
engine::Routine Przycisk2::SWP() {
    if (sellingAll_ || EkwipunekZajety) co_return;
    std::vector<engine::ObjectRef> pictures;
    for (engine::GameObject* p : findAllWithTag(menu::kInventoryTag)) pictures.emplace_back(p);
    if (pictures.empty()) co_return;
    sellingAll_ = true;
    for (const engine::ObjectRef& ref : pictures)
        if (engine::GameObject* p = ref.get()) sendMessage(*p, "ZablokujMozliwoscKlikniecia");
    for (const engine::ObjectRef& ref : pictures) {
        if (engine::GameObject* p = ref.get()) sendMessage(*p, menu::msg::kSprzedaj, true);
        co_await engine::Wait{kStepSeconds};
    }
    sellingAll_ = false;
}

}  // namespace zorvik

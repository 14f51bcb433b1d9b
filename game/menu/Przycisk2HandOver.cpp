// The hand-over to the round: the loading screen, the battery save, the round scene in the
// background, and the loading screen's two animations until the menu is gone.
#include "engine/runtime/Engine.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/languages/ElementText.hpp"
#include "game/languages/LanguageNames.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/MenuPanelTable.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

void Przycisk2::ZaladujPOZIOM1(bool Zzapisu) {
    // A second press while the round loads would only load it again.
    if (handingOver_) return;
    handingOver_ = true;
    moveCamera(menu::panelOf(menu::Panel::Loading).camera.y);
    settings().setString(kWczytaj, Zzapisu ? "T" : "N");
    CzasInternetowy = 0;
    ZapiszStanBaterii();
    // Time spent in the round never charges the battery, also when no time answer came yet.
    settings().deleteKey(kOstatniCzasWyjscia);
    settings().save();
    OdswierzajCzas = false;
    engine().loadSceneInBackground(menu::kRoundScene);
    startRoutine(AnimacjaLadowania2());
    startRoutine(AnimacjaLadowania1());
}

engine::Routine Przycisk2::AnimacjaLadowania1() {
    for (;;) {
        if (engine::GameObject* mark = ZnaczekLadowania.get()) {
            engine::Transform& t = mark->transform();
            t.setLocalRotation(t.localRotation() * engine::Quaternion::euler(0, 0, -4));
        }
        co_await engine::Wait{0.01f};
    }
}

engine::Routine Przycisk2::AnimacjaLadowania2() {
    co_await engine::Wait{0.2f};
    for (;;) {
        for (int dot = 0; dot < 3; ++dot) {
            if (engine::GameObject* text = TekstLadowania.get()) setElementText(*text, elementText(*text) + ".");
            co_await engine::Wait{0.2f};
        }
        co_await engine::Wait{0.32f};
        if (engine::GameObject* text = TekstLadowania.get())
            sendMessage(*text, languages::kZmienJezykMessage, std::string());
        co_await engine::Wait{0.2f};
    }
}

// The tutorial-again control follows the start buttons, so it never starts a round that the
// battery would refuse.
void Przycisk2::lateUpdate() {
    engine::GameObject* start = PrzyciskStartu.get();
    engine::GameObject* tutorial = tutorialAgainButton.get();
    if (!start || !tutorial) return;
    auto* from = start->getComponent<engine::UiButton>();
    auto* to = tutorial->getComponent<engine::UiButton>();
    if (from && to) to->interactable = from->interactable;
}

}  // namespace zorvik

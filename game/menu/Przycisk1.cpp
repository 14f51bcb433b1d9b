/*
 * Runs the game-over scene. On start it shows the round's points, raises the stored best score if
 * beaten, shows that too and saves. Two messages lead on from there: one loads the menu, the other
 * records the rating, opens the store page and removes the offer shortly after. The stored
 * kOcenione value links the two halves, since start() drops the offer once it reads "TAK".
 */
#include "game/menu/Przycisk1.hpp"

#include <string>

#include "engine/core/EngineContext.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ui/UiText.hpp"
#include "engine/services/Services.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/effects/WibracjeAndroid.hpp"
#include "game/storage/BestScoreCheck.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

const engine::MessageTable& Przycisk1::messages() const {
    // Built on the first call and shared by later ones, so the entries must not depend on a
    // particular instance.
    static const engine::MessageTable table = engine::MessageTable{}
        .on("WrocDoMenu", &Przycisk1::WrocDoMenu)
        .on("URL2ocenianieGry", &Przycisk1::URL2ocenianieGry);
    return table;
}

void Przycisk1::start() {
    engine::Services& services = engine().services();
    engine::StoredSettings& s = settings();
    // The end of a round always rumbles, whatever the detector's vibration switch says.
    WibracjeAndroid::Vibrate(services, 700);
    if (s.getString(kOcenione) == "TAK") removeOffer();
    int points = s.getInt(kPunkty);
    if (TwojWynik) sendMessage(*TwojWynik.get(), "ZmienJezykMessage", " " + std::to_string(points));
    // Has to come before the best-score label is filled, because the label reads the stored value
    // back and would otherwise show the old record.
    if (raiseBestScore(s, buildSettings().checkDivisor)) markNewBest();
    if (NajlepszyWynikWyswietlenie)
        sendMessage(*NajlepszyWynikWyswietlenie.get(), "ZmienJezykMessage", " " + std::to_string(s.getInt(kNajlepszyWynik)));
    // Written even when no record fell.
    s.save();
    // Off the field the screen may dim again after the device's own time-out.
    services.keepScreenOn(false);
}

void Przycisk1::WrocDoMenu() { engine().loadScene("Menu Startowe"); }

void Przycisk1::URL2ocenianieGry() {
    // Stored and saved before the link opens, so the answer is kept even if the app is closed
    // while the player is away in the store.
    settings().setString(kOcenione, "TAK");
    settings().save();
    engine().services().openLink(buildSettings().gameStorePage);
    startRoutine(ZNISZCZ());
}

engine::Routine Przycisk1::ZNISZCZ() {
    // The offer stays for a moment after the press and then goes, without waiting for the player
    // to return.
    co_await engine::Wait{1.0f};
    removeOffer();
}

void Przycisk1::markNewBest() {
    constexpr engine::Color kGold{1, 0.82f, 0.2f, 1};
    if (engine::GameObject* mark = NewBestMark.get()) mark->setActive(true);
    // Both the label and its text component may be absent; the gold is then skipped while the mark
    // still shows.
    if (engine::GameObject* best = NajlepszyWynikWyswietlenie.get())
        if (auto* text = best->getComponent<engine::UiText>()) text->color = kGold;
}

// Called at once from start() or later from ZNISZCZ; each part is checked separately, so one
// missing part does not keep the other.
void Przycisk1::removeOffer() {
    if (engine::GameObject* o = O1.get()) destroy(*o);
    if (engine::GameObject* o = O2.get()) destroy(*o);
}

}  // namespace zorvik

// Videos for a reward: three fifths of a battery charge or money, from the platform's rewarded
// videos or, with the score server's chance, from the house advert. One reward per video shown,
// saved at once; pausing is allowed again whatever the video's outcome.
#include <algorithm>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/effects/EffectNames.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/MenuPanelTable.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/menu/battery/BatteryRules.hpp"
#include "game/menu/video/VideoRules.hpp"
#include "game/shared/MoneyGain.hpp"
#include "game/storage/Money.hpp"

namespace zorvik {

using namespace menu;

namespace {

// VNagroda pays for these two names only; a video asked for under another name plays but brings
// nothing.
constexpr std::string_view kBatteryReward = "BATERIE";
constexpr std::string_view kMoneyReward = "PIENIADZE";
constexpr const char* kHouseMovie = "Reklama.mp4";

}  // namespace

// With the platform's videos switched off the flag keeps its last value; otherwise the service's
// answer replaces it, including the false that each ending sets.
void Przycisk2::refreshVideoReadiness() {
    if (wlaczReklamyWideo) VideoZal = engine().services().rewardedVideo().isReady(placementId);
}

void Przycisk2::ObejrzyjVideo(std::string N) {
    if (!VideoZal) {
        if (engine::GameObject* canvas = CanvasS.get()) sendMessage(*canvas, effects::kWyswietlInfoOVideoBlad);
        return;
    }
    NagrodaV = N;
    // Only the battery reward holds pausing off, so the money branch of VNagroda has nothing to
    // switch back.
    if (N == kBatteryReward) MozliweWykonaniePauzy = false;
    if (!wlaczReklamyWideo || !daSiePokazacReklame) {
        // Nothing is shown, so nothing will close: pausing must not stay off.
        startRoutine(UstawMozliweWykonaniePauzy(true));
        return;
    }
    if (houseAdvertDraw(szansaNaMojaReklameImWyzszyNrTymMniejszaSzansaA2toZeroSzans) == 2)
        PokazMojaAutorskaReklame();
    else
        ShowAd();
}

// The gate stays shut from here until HandleShowResult, so a second call cannot start another show
// meanwhile. Both flags change before the show starts, so even an immediate result finds them set.
void Przycisk2::ShowAd() {
    if (!daSiePokazacReklame) return;
    daSiePokazacReklame = false;
    rewardPending_ = true;
    // The result may come after the menu is gone: it is dropped then.
    engine::ObjectRef self(gameObject());
    engine().services().rewardedVideo().show(placementId, [self](engine::VideoResult result) {
        if (engine::GameObject* o = self.get())
            if (auto* menu = o->getComponent<Przycisk2>()) menu->HandleShowResult(result);
    });
}

void Przycisk2::HandleShowResult(engine::VideoResult result) {
    daSiePokazacReklame = true;
    switch (result) {
        case engine::VideoResult::Finished:
            engine::Log::info("Video completed - Offer a reward to the player");
            VNagroda();
            break;
        case engine::VideoResult::Skipped:
            engine::Log::warning("Video was skipped - Do NOT reward the player");
            VZamkn();
            break;
        case engine::VideoResult::Failed: VBladZal(); break;
    }
}

// Both kinds of video end here: the platform's through HandleShowResult, the house advert's when
// its panel is closed. Taking the pending mark and clearing it in one step means a repeated call
// pays nothing.
void Przycisk2::VNagroda() {
    VideoZal = false;
    if (!std::exchange(rewardPending_, false)) return;
    engine::StoredSettings& s = settings();
    if (NagrodaV == kBatteryReward) {
        // The reward moves the charge's starting value down: with a full time of 3600 it takes off
        // 2160, so 100 becomes -2060. The subtraction runs in 64 bits and stops at the 32-bit
        // minimum instead of wrapping.
        const std::int64_t lowered = std::int64_t(StartowyCzas) - batteryVideoReward(WymaganyCzas);
        StartowyCzas = std::int32_t(std::max<std::int64_t>(lowered, std::numeric_limits<std::int32_t>::min()));
        // Worked out again from the lowered start, so both fields agree before ZapiszStanBaterii
        // runs.
        PozostalyCzas = std::int32_t(missingNow(StartowyCzas, TIME, WymaganyCzas));
        startRoutine(UstawMozliweWykonaniePauzy(true));
        ZapiszStanBaterii();
    } else if (NagrodaV == kMoneyReward) {
        // If the money cannot be added, nothing is saved or announced, but the menu is still
        // redrawn.
        if (addMoney(s, nagrodaVideo)) {
            s.save();
            moneyfeedback::announceGain(gameObject(), nagrodaVideo);
        }
        AktualizacjaJezyka();
    }
}

// A skipped video drops the pending mark, so a later VNagroda cannot pay for it. Pausing returns
// after the routine's short wait, not at once.
void Przycisk2::VZamkn() {
    startRoutine(UstawMozliweWykonaniePauzy(true));
    VideoZal = false;
    rewardPending_ = false;
}

void Przycisk2::VBladZal() {
    VideoZal = false;
    rewardPending_ = false;
    startRoutine(UstawMozliweWykonaniePauzy(true));
}

void Przycisk2::VZal() { VideoZal = true; }

void Przycisk2::VOtw() {}

engine::Routine Przycisk2::PokazRW() { co_await engine::Wait{0.01f}; }

void Przycisk2::ZmienZgodeReklamSpersonalizowanych() {}

void Przycisk2::ZwrotInformacjiOBledzieZaladowaniaOkienkaZgody() {
    if (engine::GameObject* canvas = CanvasS.get()) sendMessage(*canvas, effects::kWyswietlInfoOBledzieOkienkaZgody);
}

void Przycisk2::UstawSzanseNaMojaReklame(int ile) { szansaNaMojaReklameImWyzszyNrTymMniejszaSzansaA2toZeroSzans = ile; }

void Przycisk2::PokazMojaAutorskaReklame() {
    engine::GameObject* advert = MojaReklama.get();
    // An advert already open is left alone: a second pass would shift the camera again, while
    // closing shifts it back only once.
    if (!advert || advert->activeSelf()) return;
    const engine::Vector2 aside = menu::offsetFromParent(menu::panelOf(menu::Panel::HouseAdvert));
    moveCameraBy({aside.x, aside.y, 0});
    // The video buttons sit on more than one panel: the advert's panel comes to the camera.
    if (engine::GameObject* camera = kamera.get()) {
        // Read after the shift, so the panel lands where the camera now stands; it keeps its own
        // depth.
        const engine::Vector3 at = camera->transform().position();
        advert->transform().setPosition({at.x, at.y, advert->transform().position().z});
    }
    advert->setActive(true);
    // Marks the reward as due; it is paid when the panel is closed, not when the movie starts.
    rewardPending_ = true;
    AktualizacjaJezyka();
    engine().services().movies().playFullScreen(kHouseMovie);
}

// Undoes the opening with the same offset reversed. The active check pairs each close with one
// opening, so closing twice neither moves the camera nor reaches the reward again.
void Przycisk2::WyjdzZMojejAutorskiejReklamy() {
    engine::GameObject* advert = MojaReklama.get();
    if (!advert || !advert->activeSelf()) return;
    const engine::Vector2 aside = menu::offsetFromParent(menu::panelOf(menu::Panel::HouseAdvert));
    moveCameraBy({-aside.x, -aside.y, 0});
    advert->setActive(false);
    VNagroda();
}

void Przycisk2::OtworzWSklepieMojaAutorskaReklame() {
    engine().services().openLink(buildSettings().otherGameStorePage);
}

}  // namespace zorvik

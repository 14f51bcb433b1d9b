// The battery's set-up (it waits for the network time), the app's pause and quit, and the save.
// The charge is kept as the seconds still missing to a full battery; the score server's clock
// measures time away, so the device's clock gives no charge.
#include "engine/settings/StoredSettings.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/menu/battery/BatteryRules.hpp"
#include "game/online/OnlineNames.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

void Przycisk2::UstawStanBaterii() {
    engine::StoredSettings& s = settings();
    T = 0;
    TIME = 0;
    wczytanoCzas = false;
    OdswierzajCzas = false;
    networkTimeThisSetUp_ = false;
    // A failure still on show belongs to the request before this one.
    stopRoutine(timeFailure_);
    showStatusRow(battery::kWaitingRow);
    if (s.hasKey(kPierwszyRazWGrze)) {
        FirstGame = false;
        setStartButtons(false);
        setVideoButton(false);
        for (int i = 0; i < kBatterySegments; ++i) showSegment(i, waitingSegmentFull(i));
    } else {
        s.setString(kPierwszyRazWGrze, "N");
        FirstGame = true;
        MozliweWykonaniePauzy = false;
        setStartButtons(true);
        setVideoButton(false);
    }
    sendMessage(gameObject(), online::kCzas);
}

// While the round loads the battery has been saved for it already.
void Przycisk2::onAppPause(bool paused) {
    if (!MozliweWykonaniePauzy || handingOver_) return;
    if (paused)
        ZapiszStanBaterii();
    else
        UstawStanBaterii();
}

void Przycisk2::onAppQuit() { ZapiszStanBaterii(); }

// Before any answer the charge is unknown: a stored charge is never overwritten then. The network
// time is kept only when this set-up received one; otherwise the next start counts no time away.
void Przycisk2::ZapiszStanBaterii() {
    if (!wczytanoCzas) return;
    engine::StoredSettings& s = settings();
    s.setInt(kOstatniCzas, WymaganyCzas - PozostalyCzas);
    if (networkTimeThisSetUp_ && CzasInternetowy != 0)
        s.setInt(kOstatniCzasWyjscia, networkTimeAtSave(CzasInternetowy, TIME));
    else
        s.deleteKey(kOstatniCzasWyjscia);
    s.save();
}

}  // namespace zorvik

// The answer to the time request: the charge worked out from the stored charge, the time away
// and a finished round's cost; or, when the request failed, the failure shown for a moment and
// the battery going on from its stored charge.
#include "engine/settings/StoredSettings.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/menu/battery/BatteryRules.hpp"
#include "game/menu/MenuRules.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/storage/StoredFlags.hpp"
#include "game/storage/RoundLength.hpp"

namespace zorvik {

namespace {

// The time answer that stands for "no network time".
constexpr int kNoNetworkTime = -9;
constexpr float kFailureShownSeconds = 1.5f;

std::optional<int> storedInt(const engine::StoredSettings& s, std::string_view key) {
    if (!s.hasKey(key)) return std::nullopt;
    return s.getInt(key);
}

}  // namespace

void Przycisk2::WczytajCzas(int c) {
    // Once the round is loading, the battery has been saved for it; a late answer changes nothing.
    if (handingOver_) return;
    engine::StoredSettings& s = settings();
    wczytanoCzas = true;
    std::int64_t away = 0;
    if (c != kNoNetworkTime) {
        CzasInternetowy = c;
        networkTimeThisSetUp_ = true;
        if (std::optional<int> left = storedInt(s, kOstatniCzasWyjscia)) away = std::int64_t(c) - *left;
    }
    bool costTaken = false;
    if (FirstGame) {
        StartowyCzas = 0;
        MozliweWykonaniePauzy = true;
    } else {
        ChargeAtAnswer at{WymaganyCzas, away, storedInt(s, kOstatniCzas), std::nullopt};
        if (flagSet(s, kZmniejszBaterie)) {
            at.finishedRound = storedRoundLength(s, kOstatnioUstawionyCzasTrwaniaRundy);
            s.setString(kZmniejszBaterie, "N");
            costTaken = true;
        }
        StartowyCzas = saturated32(missingAtAnswer(at));
    }
    PozostalyCzas = std::int32_t(missingNow(StartowyCzas, TIME, WymaganyCzas));
    OdswierzajCzas = true;
    // The cost is stored at once: leaving the app now cannot give the round back for free.
    if (costTaken) ZapiszStanBaterii();
}

void Przycisk2::BladWczytywaniaCzasu(bool rodzaj) {
    if (handingOver_) return;
    stopRoutine(timeFailure_);
    timeFailure_ = startRoutine(showTimeFailure(rodzaj));
}

engine::Routine Przycisk2::showTimeFailure(bool rodzaj) {
    showStatusRow(rodzaj ? battery::kTimedOutRow : battery::kNoConnectionRow);
    co_await engine::Wait{kFailureShownSeconds};
    WczytajCzas(kNoNetworkTime);
}

}  // namespace zorvik

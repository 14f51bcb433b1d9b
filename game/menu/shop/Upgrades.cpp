// The shop's three upgrades, each bought level by level up to its highest; a purchase or a failed
// one is flushed at once and redrawn. The shop's sounds play on the controller's own source.
#include <algorithm>
#include <limits>

#include "engine/audio/AudioSource.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/menu/MenuRules.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/menu/battery/BatteryRules.hpp"
#include "game/shared/MoneyGain.hpp"
#include "game/storage/Money.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

void Przycisk2::Kup1() { buyUpgrade(kWykrywanie, CenaStartowa1, Kup1MaxLVL); }
void Przycisk2::Kup2() { buyUpgrade(kSuper, CenaStartowa2, Kup2MaxLVL); }
void Przycisk2::Kup3() { buyUpgrade(kUlepszenieCzasuLadowania, CenaStartowa3, Kup3MaxLVL); }

void Przycisk2::buyUpgrade(std::string_view levelKey, std::int16_t basePrice, std::uint8_t highest) {
    engine::StoredSettings& s = settings();
    const int level = clampLevel(s.getInt(levelKey), highest);
    const std::int64_t price = upgradePrice(basePrice, level);
    std::optional<std::int64_t> money = readMoney(s);
    if (!money) return;
    const bool affordable = *money >= price && price != std::numeric_limits<std::int64_t>::min();
    if (affordable && level < highest && addMoney(s, -price)) {
        s.setInt(levelKey, level + 1);
        if (levelKey == kUlepszenieCzasuLadowania) shortenChargeTime(level + 1);
    } else {
        if (level < highest) refusePurchase();
        else playShopSound(audioMaxLVL);
    }
    s.save();
    AktualizacjaJezyka();
}

// Only what is still missing shrinks with the new full time; the menu clock is left as it is.
// Before the time answer the charge is known only as stored, so the stored charge shrinks: the
// answer, or a pause and resume before it, reads it against the new full time.
void Przycisk2::shortenChargeTime(int newLevel) {
    const std::int32_t newFullTime = chargeTimeAtLevel(PoczatkowyWymaganyCzas, newLevel);
    engine::StoredSettings& s = settings();
    if (!wczytanoCzas && s.hasKey(kOstatniCzas)) {
        const std::int64_t missing = std::clamp<std::int64_t>(std::int64_t(WymaganyCzas) - s.getInt(kOstatniCzas), 0, WymaganyCzas);
        const std::int64_t stillMissing = rescaledMissingAtZero(0, 0, missing, WymaganyCzas, newFullTime);
        s.setInt(kOstatniCzas, saturated32(newFullTime - stillMissing));
    } else {
        StartowyCzas = saturated32(rescaledMissingAtZero(StartowyCzas, TIME, PozostalyCzas, WymaganyCzas, newFullTime));
    }
    WymaganyCzas = newFullTime;
}

// Too little money: the refusal's sound, and the money in view flashes and shakes.
void Przycisk2::refusePurchase() {
    playShopSound(audioBrakPieniedzy);
    moneyfeedback::announceRefusal(gameObject());
}

void Przycisk2::playShopSound(const std::optional<engine::ClipId>& clip) {
    auto* source = gameObject().getComponent<engine::AudioSource>();
    if (!source || !clip) return;
    source->clip = *clip;
    source->play();
}

}  // namespace zorvik

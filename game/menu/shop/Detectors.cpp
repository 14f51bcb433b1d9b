// The five detectors: bought once, then chosen. Detector 0 is owned from the first start.
#include "engine/core/Log.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/menu/shop/ShopRules.hpp"
#include "game/storage/Money.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/storage/StoredFlags.hpp"

namespace zorvik {

namespace {

bool knownDetector(int numer, std::size_t prices) {
    if (isDetector(numer) && std::size_t(numer) < prices) return true;
    engine::Log::error("No detector " + std::to_string(numer) + " in the shop");
    return false;
}

}  // namespace

void Przycisk2::KupW(int numer) {
    if (!knownDetector(numer, CenyStartoweW.size())) return;
    engine::StoredSettings& s = settings();
    std::optional<std::int64_t> money = readMoney(s);
    if (!money) return;
    const std::int64_t price = CenyStartoweW[std::size_t(numer)];
    const std::string key = unlockedDetectorKey(numer);
    const std::string owned = s.getString(key);
    if (*money >= price && owned == "N" && addMoney(s, -price)) {
        s.setString(key, "T");
        playShopSound(audioZakupionoWykrywacz);
    } else {
        if (owned == "T") playShopSound(audioMaxLVL);
        else refusePurchase();
    }
    s.save();
    AktualizacjaJezyka();
}

// Choosing is not flushed here: the next flush of any operation takes it along.
void Przycisk2::WybierzW(int numer) {
    if (!knownDetector(numer, CenyStartoweW.size())) return;
    if (!flagSet(settings(), unlockedDetectorKey(numer))) return;
    settings().setInt(kWybranyWykrywacz, numer);
    AktualizacjaJezyka();
}

}  // namespace zorvik

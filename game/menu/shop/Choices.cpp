// The round length and the field's background, both chosen in the shop.
#include "engine/settings/StoredSettings.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/menu/MenuRules.hpp"
#include "game/menu/shop/ShopRules.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/storage/RoundLength.hpp"

namespace zorvik {

void Przycisk2::ZmienCzasTrwania() {
    const int next = nextRoundLength(storedRoundLength(settings(), kCzasTrwania));
    settings().setInt(kCzasTrwania, next);
    CzasTrwRundy = next;
    AktualizacjaJezyka();
    settings().save();
}

void Przycisk2::ZmienTLO() {
    settings().setInt(kWybraneTlo, nextBackground(settings().getInt(kWybraneTlo)));
    AktualizacjaJezyka();
    settings().save();
}

}  // namespace zorvik

// The six switches of the settings panel and the language choice. Detection is always signalled
// somehow: switching sound or vibration off while the other is off switches the other on.
#include "engine/render/ui/UiDropdown.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/menu/MenuRules.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

// Call this after the new value is set: the save also flushes values that were set earlier without
// one.
void Przycisk2::afterSettingChange() {
    AktualizacjaJezyka();
    settings().save();
}

void Przycisk2::flipSwitch(std::string_view key) {
    settings().setString(key, std::string(flippedSwitch(settings().getString(key))));
    afterSettingChange();
}

// With sound ON and vibration OFF, pressing sound stores sound OFF and vibration ON. Switching on
// leaves the other alone, so both may be on together. A key holding anything but "ON", even
// nothing, counts as off and becomes "ON".
void Przycisk2::flipSignal(std::string_view key, std::string_view other) {
    engine::StoredSettings& s = settings();
    if (s.getString(key) == "ON") {
        s.setString(key, "OFF");
        // Only an exact "OFF" is turned on; a missing or different value stays as it is.
        if (s.getString(other) == "OFF") s.setString(other, "ON");
    } else {
        s.setString(key, "ON");
    }
    afterSettingChange();
}

// The pressed switch goes first and its partner second; the vibration switch passes the same two
// keys the other way round.
void Przycisk2::ZmienUstawienieDzwiekuWykrywacza() { flipSignal(kDzwiekWykrywacza, kWibracjeWykrywacza); }
void Przycisk2::ZmienUstawienieWibracjiWykrywacza() { flipSignal(kWibracjeWykrywacza, kDzwiekWykrywacza); }
void Przycisk2::ZmienUstawienieZapytaniaPrzedWyjsciem() { flipSwitch(kWychodzenie); }
void Przycisk2::ZmienUstawienieMinimapki() { flipSwitch(kMinimapka); }
void Przycisk2::ZmienUstawienieJoySticka() { flipSwitch(kJoyStick); }
void Przycisk2::ZmienUstawienieAutomatycznegoSzukania() { flipSwitch(kAutomatyczneSzukanie); }

void Przycisk2::ZmienJezyk() {
    engine::GameObject* o = WyborJezykow.get();
    auto* list = o ? o->getComponent<engine::UiDropdown>() : nullptr;
    if (!list) return;
    int chosen = list->value();
    // Keeps an index outside the language table's columns out of the store; the previous choice
    // then stays.
    if (chosen < 0 || chosen >= kLanguageColumns) return;
    settings().setInt(kWybranyJezyk, chosen);
    afterSettingChange();
}

// Steps on from the stored language without reading or moving the dropdown, and takes its limit
// from IleJezykow instead of the table's column count.
void Przycisk2::ZmienJezykOLD() {
    settings().setInt(kWybranyJezyk, nextLanguage(settings().getInt(kWybranyJezyk), IleJezykow));
    afterSettingChange();
}

}  // namespace zorvik

// The redraw of every number and state the menu shows. Number labels are not tagged "TEXT", so
// the relay at its end leaves their numbers alone.
#include <array>

#include "engine/assets/Resources.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiDropdown.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/languages/LanguageNames.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/MenuRules.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/storage/StoredFlags.hpp"
#include "game/storage/RoundLength.hpp"

namespace zorvik {

namespace {

// A reference to nothing, or an object without a UiButton, is passed over, so the rest of the
// refresh still runs.
void setInteractable(const engine::ObjectRef& button, bool on) {
    if (engine::GameObject* o = button.get())
        if (auto* b = o->getComponent<engine::UiButton>()) b->interactable = on;
}

// Price 500 at level 2 of 10 gives " (500): 2/10". The leading space parts it from the words it
// follows.
std::string upgradeSuffix(std::int64_t price, int level, int highest) {
    return " (" + std::to_string(price) + "): " + std::to_string(level) + "/" + std::to_string(highest);
}

}  // namespace

// The text travels in a message to the label and is not written into a text component here.
void Przycisk2::suffix(const engine::ObjectRef& label, const std::string& text) {
    if (engine::GameObject* o = label.get()) sendMessage(*o, languages::kZmienJezykMessage, text);
}

// The string stored under the key is itself the sprite's name, so code that flips a switch must
// store a sprite name and not a yes or no.
void Przycisk2::showSwitch(const engine::ObjectRef& icon, std::string_view key) {
    if (engine::GameObject* o = icon.get())
        if (auto* image = o->getComponent<engine::UiImage>()) image->sprite = resources().sprite(settings().getString(key));
}

void Przycisk2::AktualizacjaJezyka() {
    engine::StoredSettings& s = settings();
    // Each clamped level feeds both the price and the count shown below, so the two cannot
    // disagree about the level.
    int l1 = clampLevel(s.getInt(kWykrywanie), Kup1MaxLVL);
    int l2 = clampLevel(s.getInt(kSuper), Kup2MaxLVL);
    int l3 = clampLevel(s.getInt(kUlepszenieCzasuLadowania), Kup3MaxLVL);
    std::string best = " " + std::to_string(s.getInt(kNajlepszyWynik));
    suffix(NajlepszyWynikWyswietlenie, best);
    suffix(NajlepszyWynikWyswietlenie2, best);
    suffix(Info, versionSuffix(AktualnaWersja));
    // This only ever switches the button off. Once the flag is set, the button keeps the state it
    // already has.
    if (!flagSet(s, kZapisano)) setInteractable(PrzyciskWczytywania, false);
    // On the April-fool day StartUp() has stored the joke column as the language, so the list is
    // not moved to that column. On other days it is set without notifying, so that a redraw does
    // not count as the player picking a language.
    if (todayDayMonth() != dataPrimaAprillis)
        if (engine::GameObject* o = WyborJezykow.get())
            if (auto* list = o->getComponent<engine::UiDropdown>()) list->setValueWithoutNotify(s.getInt(kWybranyJezyk));
    showSwitch(spriteRendererIkonkaZaznaczenia, kWychodzenie);
    showSwitch(spriteRendererIkonkaZaznaczeniaDZWIEK, kDzwiekWykrywacza);
    showSwitch(spriteRendererIkonkaZaznaczeniaWIBRACJE, kWibracjeWykrywacza);
    showSwitch(spriteRendererIkonkaZaznaczeniaMinimapka, kMinimapka);
    showSwitch(spriteRendererIkonkaZaznaczeniaJoyStick, kJoyStick);
    showSwitch(spriteRendererIkonkaZaznaczeniaAutomatyczneSzukanie, kAutomatyczneSzukanie);
    suffix(RundaPrzycisk, " " + std::to_string(storedRoundLength(s, kCzasTrwania)));
    suffix(kup1, upgradeSuffix(upgradePrice(CenaStartowa1, l1), l1, Kup1MaxLVL));
    suffix(kup2, upgradeSuffix(upgradePrice(CenaStartowa2, l2), l2, Kup2MaxLVL));
    suffix(kup3, upgradeSuffix(upgradePrice(CenaStartowa3, l3), l3, Kup3MaxLVL));
    // The money is read as text and shown as stored, with no parsing on the way.
    std::string money = " " + s.getString(kPieniadze);
    for (const engine::ObjectRef* label : {&Pieniadze, &Pieniadze2, &Pieniadze3}) suffix(*label, money);
    placeDetectorMarker();
    sendMessage(gameObject(), languages::kWyslijZmienJezykMessage);
    showDetectorButtons();
}

void Przycisk2::placeDetectorMarker() {
    engine::GameObject* marker = IkonkaWyboruWykrywacza.get();
    // An empty list has no valid index to clamp to, so it must be ruled out before the stored
    // choice is used.
    if (!marker || IkonkaWykrywacza.empty()) return;
    int chosen = clampDetector(settings().getInt(kWybranyWykrywacz), int(IkonkaWykrywacza.size()));
    engine::GameObject* spot = IkonkaWykrywacza[std::size_t(chosen)].get();
    if (!spot) return;
    // The marker takes only x from the chosen icon. Its own y and z stay, so the icons are
    // expected to stand in a row.
    engine::Vector3 at = marker->transform().position();
    at.x = spot->transform().position().x;
    marker->transform().setPosition(at);
}

// Detector 0 is always owned; its buttons are left as the scene made them.
void Przycisk2::showDetectorButtons() {
    for (int n = 1; n < kDetectorCount; ++n) {
        // One flag drives both buttons: an owned detector hides its unlock button and can be
        // chosen, an unowned one the reverse.
        bool owned = flagSet(settings(), unlockedDetectorKey(n));
        // The two lists are checked separately and may be shorter than the detector count. With
        // three entries, detectors 1 and 2 are served and later ones skipped.
        if (std::size_t(n) < PrzyciskiOdblokW.size())
            if (engine::GameObject* unlock = PrzyciskiOdblokW[std::size_t(n)].get()) unlock->setActive(!owned);
        if (std::size_t(n) < PrzyciskiWyboruW.size()) setInteractable(PrzyciskiWyboruW[std::size_t(n)], owned);
    }
}

}  // namespace zorvik

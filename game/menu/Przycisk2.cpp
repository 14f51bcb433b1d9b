/*
 * Connects the menu controller to the rest of the scene and sets its starting state. messages()
 * maps message names to operations, so buttons, the back key and other objects can reach them by
 * name. Creation has a fixed order: awake() first settles the stored best score and remembers the
 * initial charge time, then start() launches the StartUp routine, which relies on both being done.
 */
#include "game/menu/Przycisk2.hpp"

#include "engine/runtime/Engine.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/storage/BestScoreCheck.hpp"

namespace zorvik {

using namespace menu;

// These initialisers take precedence over the defaults in the class, so daSiePokazacReklame begins
// as true although its declaration says false.
Przycisk2::Przycisk2() : placementId("rewardedVideo"), daSiePokazacReklame(true) {}

const engine::MessageTable& Przycisk2::messages() const {
    using P = Przycisk2;
    // The panel table sends some of these same names to close panels: the Settings row sends
    // kOtworzZamknijUstawienia, which lands in OtworzZamknijUstawienia. Dropping an entry
    // therefore breaks the back key as well as the button. A sender's argument has to suit the
    // operation: a bool for ZaladujPOZIOM1, an int for KupW, a string for ObejrzyjVideo.
    // UstawMozliweWykonaniePauzy is a routine and needs startRoutine to run, so its message goes
    // to the wrapper allowPauseLater.
    static const engine::MessageTable table = engine::MessageTable{}
        .on(std::string(msg::kAktualizacjaJezyka), &P::AktualizacjaJezyka)
        .on(std::string(msg::kZaladujPOZIOM1), &P::ZaladujPOZIOM1)
        .on(std::string(msg::kOtworzZamknijUstawienia), &P::OtworzZamknijUstawienia)
        .on(std::string(msg::kOtworzZamknijSklep), &P::OtworzZamknijSklep)
        .on(std::string(msg::kOtworzZamknijWykrywaczeMetali), &P::OtworzZamknijWykrywaczeMetali)
        .on(std::string(msg::kOtworzZamknijKody), &P::OtworzZamknijKody)
        .on(std::string(msg::kOtworzZamknijStatystyki), &P::OtworzZamknijStatystyki)
        .on(std::string(msg::kOtworzZamknijRejestracje), &P::OtworzZamknijRejestracje)
        .on(std::string(msg::kOtworzZamknijWszystkieWyniki), &P::OtworzZamknijWszystkieWyniki)
        .on(std::string(msg::kZapytanieReset), &P::ZapytanieReset)
        .on(std::string(msg::kZapytanieWyjdz), &P::ZapytanieWyjdz)
        .on(std::string(msg::kZmienUstawienieDzwiekuWykrywacza), &P::ZmienUstawienieDzwiekuWykrywacza)
        .on(std::string(msg::kZmienUstawienieWibracjiWykrywacza), &P::ZmienUstawienieWibracjiWykrywacza)
        .on(std::string(msg::kZmienUstawienieZapytaniaPrzedWyjsciem), &P::ZmienUstawienieZapytaniaPrzedWyjsciem)
        .on(std::string(msg::kZmienUstawienieMinimapki), &P::ZmienUstawienieMinimapki)
        .on(std::string(msg::kZmienUstawienieJoySticka), &P::ZmienUstawienieJoySticka)
        .on(std::string(msg::kZmienUstawienieAutomatycznegoSzukania), &P::ZmienUstawienieAutomatycznegoSzukania)
        .on(std::string(msg::kZmienJezyk), &P::ZmienJezyk)
        .on(std::string(msg::kZmienJezykOLD), &P::ZmienJezykOLD)
        .on(std::string(msg::kReset), &P::Reset)
        .on(std::string(msg::kWlaczSamouczekPonownie), &P::WlaczSamouczekPonownie)
        .on(std::string(msg::kWyjdz), &P::Wyjdz)
        .on(std::string(msg::kWyjdzCZ), &P::startExit)
        .on(std::string(msg::kURL), &P::URL)
        .on(std::string(msg::kURL3), &P::URL3)
        .on(std::string(msg::kTAJNE), &P::TAJNE)
        .on(std::string(msg::kUstawMozliweWykonaniePauzy), &P::allowPauseLater)
        .on(std::string(msg::kKup1), &P::Kup1)
        .on(std::string(msg::kKup2), &P::Kup2)
        .on(std::string(msg::kKup3), &P::Kup3)
        .on(std::string(msg::kKupW), &P::KupW)
        .on(std::string(msg::kWybierzW), &P::WybierzW)
        .on(std::string(msg::kZmienCzasTrwania), &P::ZmienCzasTrwania)
        .on(std::string(msg::kZmienTLO), &P::ZmienTLO)
        .on(std::string(msg::kWczytajCzas), &P::WczytajCzas)
        .on(std::string(msg::kBladWczytywaniaCzasu), &P::BladWczytywaniaCzasu)
        .on(std::string(msg::kOtworzZamknijPrzedmioty), &P::OtworzZamknijPrzedmioty)
        .on(std::string(msg::kZapytanieSprzedaj), &P::ZapytanieSprzedaj)
        .on(std::string(msg::kSprzedajWszystkiePrzedmioty), &P::SprzedajWszystkiePrzedmioty)
        .on(std::string(msg::kObejrzyjVideo), &P::ObejrzyjVideo)
        .on(std::string(msg::kWyjdzZMojejAutorskiejReklamy), &P::WyjdzZMojejAutorskiejReklamy)
        .on(std::string(msg::kOtworzWSklepieMojaAutorskaReklame), &P::OtworzWSklepieMojaAutorskaReklame)
        .on(std::string(msg::kZmienZgodeReklamSpersonalizowanych), &P::ZmienZgodeReklamSpersonalizowanych)
        .on(std::string(msg::kZwrotInformacjiOBledzieZaladowaniaOkienkaZgody),
            &P::ZwrotInformacjiOBledzieZaladowaniaOkienkaZgody)
        .on(std::string(msg::kUstawSzanseNaMojaReklame), &P::UstawSzanseNaMojaReklame)
        .on(std::string(msg::kVZal), &P::VZal)
        .on(std::string(msg::kVOtw), &P::VOtw);
    return table;
}

// Creation: the best-score check may reset all data; the start-up then runs on fresh data. A
// round's points above the best score mean the game-over scene never ran (the app died on the
// round's end screen): they are raised here as it would have.
void Przycisk2::awake() {
    // Comes before the raise below; the other way round, a reset made by the check could wipe out
    // the score just raised.
    runBestScoreCheck(settings(), buildSettings().checkDivisor);
    // The same call with the same divisor as in Przycisk1::start(), so both paths raise the score
    // by one rule. Here the save happens only when something was raised.
    if (raiseBestScore(settings(), buildSettings().checkDivisor)) settings().save();
    // Copied before StartUp can run, so the initial charge time stays available after WymaganyCzas
    // changes. Copying it later could take an already shortened time as the starting point.
    PoczatkowyWymaganyCzas = WymaganyCzas;
}

// StartUp is a coroutine, so calling it without startRoutine would not hand it to the engine to be
// resumed; its work may still be going on after start() returns.
void Przycisk2::start() { startRoutine(StartUp()); }

}  // namespace zorvik

#pragma once
// The menu controller on "Funkcje+AktualnaWersja": the menu's start-up, the redraw of every
// number and state it shows, the panels, settings, reset and exit, and the hand-over to the
// round. Its operations live in one file per job beside this one; the shop, the battery and the
// inventory in their own folders.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/RewardedVideo.hpp"
#include "game/menu/MenuPanelTable.hpp"

namespace engine {
class Camera;
}  // namespace engine

namespace zorvik {

class Przycisk2 : public engine::BehaviourOf<Przycisk2> {
public:
    Przycisk2();

    // Scene values and references, in the order of the design.
    std::string AktualnaWersja;  // the build's version; its first four characters are shown
    bool wlaczReklamyWideo = false;
    engine::ObjectRef kamera;  // the menu camera's object, taken at start-up
    bool Uotwarte = false, Sotwarte = false, Kotwarte = false, Potwarte = false, Wotwarte = false,
         StatOtwarte = false, RejestrOtwarte = false, WszystkieWynikiOtwarte = false;
    bool Rpotwierdzenie = false, Wpotwierdzenie = false, Spotwierdzenie = false;
    std::int32_t CzasInternetowy = 0;
    bool OdswierzajCzas = false;
    std::int32_t StartowyCzas = 0, PozostalyCzas = 0;
    std::int32_t WymaganyCzas = 0;  // full charge time in seconds
    std::int32_t PoczatkowyWymaganyCzas = 0;
    engine::ObjectRef CzasLadowaniaBateriiTEXT;
    std::vector<engine::ObjectRef> WskaznikBaterie;  // five segment images
    float T = 0;
    std::int32_t TIME = 0;
    bool wczytanoCzas = false;
    std::int32_t CzasTrwRundy = 0;
    engine::ObjectRef ReklamaPrzycisk;
    engine::ObjectRef NajlepszyWynikWyswietlenie, NajlepszyWynikWyswietlenie2;
    engine::ObjectRef kup1, kup2, kup3;
    std::uint8_t Kup1MaxLVL = 0, Kup2MaxLVL = 0, Kup3MaxLVL = 0;
    std::optional<engine::ClipId> audioBrakPieniedzy, audioMaxLVL, audioZakupionoWykrywacz;
    std::int16_t CenaStartowa1 = 0, CenaStartowa2 = 0, CenaStartowa3 = 0;
    engine::ObjectRef Pieniadze, Pieniadze2, Pieniadze3;
    engine::ObjectRef TekstPrzycisku, TLOPrzycisk, WyjdzZapytaniePrzycisk, TekstProcentLadowania;  // not used
    engine::ObjectRef Info;  // version label beside the title
    engine::ObjectRef RundaPrzycisk;
    engine::ObjectRef ZnaczekLadowania;
    engine::ObjectRef TekstLadowania;
    engine::ObjectRef WyborJezykow;  // the language drop-down
    std::uint8_t IleJezykow = 0;
    engine::ObjectRef spriteRendererIkonkaZaznaczenia, spriteRendererIkonkaZaznaczeniaDZWIEK,
        spriteRendererIkonkaZaznaczeniaWIBRACJE, spriteRendererIkonkaZaznaczeniaMinimapka,
        spriteRendererIkonkaZaznaczeniaJoyStick, spriteRendererIkonkaZaznaczeniaAutomatyczneSzukanie;
    std::string dataPrimaAprillis;  // "dd-MM"
    engine::ObjectRef PrzyciskWczytywania;
    engine::ObjectRef PrzyciskStartu, PrzyciskStartuSamouczka;
    bool zmiana = false;  // not used
    engine::ObjectRef CanvasS;
    std::vector<std::string> EkwipunekWMenu;
    std::vector<float> IlosciPrzedmiotowWEkwipunkuWMenu;
    bool EkwipunekZajety = false;
    std::int32_t nagrodaVideo = 0;
    bool VideoZal = false;
    std::string NagrodaV;
    std::vector<std::int32_t> CenyStartoweW;
    engine::ObjectRef IkonkaWyboruWykrywacza;
    std::vector<engine::ObjectRef> IkonkaWykrywacza;
    std::vector<engine::ObjectRef> PrzyciskiOdblokW, PrzyciskiWyboruW;
    std::vector<engine::ObjectRef> TextCenyW;  // not used
    const engine::GameObject* NapisIloscPrzedmiotu = nullptr;
    bool FirstGame = false;
    bool MozliweWykonaniePauzy = false;
    float K = 0;
    engine::ObjectRef MojaReklama;
    std::int32_t szansaNaMojaReklameImWyzszyNrTymMniejszaSzansaA2toZeroSzans = 0;
    std::string placementId;
    bool daSiePokazacReklame = false;

    // Not of the design: the tutorial-again control, kept in step with the start buttons.
    engine::ObjectRef tutorialAgainButton;
    // Not of the design: beside the hidden corner, shown on a developer's device only.
    engine::ObjectRef bugReportButton;

    void awake() override;
    void start() override;
    void lateUpdate() override;
    const engine::MessageTable& messages() const override;

    // Start-up, refresh and hand-over.
    engine::Routine StartUp();
    void AktualizacjaJezyka();
    void ZaladujPOZIOM1(bool Zzapisu);
    engine::Routine AnimacjaLadowania1();
    engine::Routine AnimacjaLadowania2();

    // Panels.
    void OtworzZamknijUstawienia();
    void OtworzZamknijSklep();
    void OtworzZamknijWykrywaczeMetali();
    void OtworzZamknijKody();
    void OtworzZamknijStatystyki();
    void OtworzZamknijRejestracje();
    void OtworzZamknijWszystkieWyniki();
    void ZapytanieReset();
    void ZapytanieWyjdz();
    // The panel in view closes (the back key); on the main menu the exit operation runs.
    void closePanelInView();

    // Settings.
    void ZmienUstawienieDzwiekuWykrywacza();
    void ZmienUstawienieWibracjiWykrywacza();
    void ZmienUstawienieZapytaniaPrzedWyjsciem();
    void ZmienUstawienieMinimapki();
    void ZmienUstawienieJoySticka();
    void ZmienUstawienieAutomatycznegoSzukania();
    void ZmienJezyk();
    void ZmienJezykOLD();
    void Reset(bool bezStartu);
    void WlaczSamouczekPonownie();
    void Wyjdz();
    engine::Routine WyjdzCZ();
    void URL();
    void URL3();
    void TAJNE();
    void SaveBugReport();
    bool onDeveloperDevice();
    engine::Routine UstawMozliweWykonaniePauzy(bool JAK);
    // The message starts the routine.
    void allowPauseLater(bool JAK) { startRoutine(UstawMozliweWykonaniePauzy(JAK)); }

    // Shop (shop/).
    void Kup1();
    void Kup2();
    void Kup3();
    void KupW(int numer);
    void WybierzW(int numer);
    void ZmienCzasTrwania();
    void ZmienTLO();

    // Battery (battery/): the set-up that asks for the time, the answer or its failure, the
    // every-frame display, the app's pause and quit, and the save.
    void UstawStanBaterii();
    void WczytajCzas(int c);
    void BladWczytywaniaCzasu(bool rodzaj);
    engine::Routine showTimeFailure(bool rodzaj);
    void ZapiszStanBaterii();
    void update() override;
    void onAppPause(bool paused) override;
    void onAppQuit() override;

    // Inventory and selling (inventory/).
    void OtworzZamknijPrzedmioty();
    engine::Routine OtworzZamknijEkwipunekWMenu();
    void ZapytanieSprzedaj();
    void SprzedajWszystkiePrzedmioty();
    engine::Routine SWP();

    // Videos for a reward and the house advert (video/).
    void ObejrzyjVideo(std::string N);
    void ShowAd();
    void HandleShowResult(engine::VideoResult result);
    void UstawSzanseNaMojaReklame(int ile);
    void PokazMojaAutorskaReklame();
    void WyjdzZMojejAutorskiejReklamy();
    void OtworzWSklepieMojaAutorskaReklame();
    void VNagroda();
    void VZamkn();
    void VBladZal();
    void VZal();
    void VOtw();
    engine::Routine PokazRW();
    void ZmienZgodeReklamSpersonalizowanych();
    void ZwrotInformacjiOBledzieZaladowaniaOkienkaZgody();

private:
    // Opens or closes a panel with a flag, as its row of the panel table says.
    void toggle(menu::Panel panel);
    // The panel the back key closes with the camera at `at`.
    const menu::MenuPanel& panelInView(engine::Vector3 at) const;
    void moveCamera(float y);
    void moveCameraBy(engine::Vector3 by);
    void flipSwitch(std::string_view key);
    void flipSignal(std::string_view key, std::string_view other);
    void afterSettingChange();
    void startExit();
    std::string todayDayMonth() const;
    void showSwitch(const engine::ObjectRef& icon, std::string_view key);
    void suffix(const engine::ObjectRef& label, const std::string& text);
    void showDetectorButtons();
    void placeDetectorMarker();

    // Shop.
    void buyUpgrade(std::string_view levelKey, std::int16_t basePrice, std::uint8_t highest);
    void shortenChargeTime(int newLevel);
    void playShopSound(const std::optional<engine::ClipId>& clip);
    void refusePurchase();
    // Battery display.
    void showCountdown();
    void showStatusStyle(bool ready);
    void showStatusRow(int row);
    void showSegment(int index, bool full);
    void setStartButtons(bool on);
    void setVideoButton(bool on);
    // Inventory.
    engine::Routine showInventory();
    engine::Routine removeInventory();
    void refreshOutsideSize(const engine::Camera& camera);

    bool exiting_ = false;
    bool handingOver_ = false;
    // When each panel last opened, by count of openings: of two open panels as deep, the later is in view.
    std::array<std::uint32_t, menu::kPanelCount> openedAt_{};
    std::uint32_t openings_ = 0;
    bool networkTimeThisSetUp_ = false;  // a time answer (not a failure) came since the last set-up
    bool sellingAll_ = false;
    engine::RoutineId timeFailure_;  // the failure of the time request on show, if any
    // Videos: whether this frame a video is ready; a reward is owed for the video on screen.
    void refreshVideoReadiness();
    bool rewardPending_ = false;
};

}  // namespace zorvik

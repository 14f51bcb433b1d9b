#pragma once
// The round controller on the shovel "Lopata": the round's mode (the shovel's depth), its time and
// points, detection upgrades, the exit question, the app's pause and the end of the round. It
// receives the round's messages; the dig (DigSequence), the inventory and pause screen
// (InventoryScreen) and the saved round (RoundStore) are worked out in their own files.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "game/round/Holes.hpp"
#include "game/shared/AfterUpdateOrder.hpp"

namespace zorvik {

class Wykopywanie : public engine::BehaviourOf<Wykopywanie> {
public:
    // Scene references and values.
    engine::ObjectRef kamera;            // the camera whose rotation the shovel copies
    engine::ObjectRef Kamera;            // the camera that places a find on show and the screen
    engine::ObjectRef Czas;              // time label
    engine::ObjectRef Text;              // points label
    engine::ObjectRef IlePunktowDodano;  // "+12" after a dig
    const engine::GameObject* WykopanaZiemia = nullptr;  // hole template
    engine::ObjectRef Wykrywacz;         // "Zorvik STEROWANIE", the walked detector
    engine::ObjectRef WykrywaczM;        // "Zorvik", the head with the trigger shape
    std::vector<float> WykrywaczeColliderOffsets;  // per detector: the head shape's vertical offset
    std::vector<float> VIDTextPozycjeY;            // per detector: local y of the reading
    engine::ObjectRef CanvasS;           // the overlay canvas
    std::uint8_t iloscDobrychRzeczy = 0; // one more than the number of buried-object kinds
    engine::Quaternion PrzedmiotEq;      // rotation of the pictures on the inventory screen
    engine::ObjectRef Minimapka;
    engine::ObjectRef ExitPanel;         // the exit question, on the view: shown while it is up
    engine::ObjectRef JaNaMinimapce;
    const engine::GameObject* NapisIloscPrzedmiotu = nullptr;  // count label template
    const engine::GameObject* TloPrzedmiotu = nullptr;         // backdrop of a find on show

    // State of the round.
    float LicznikCzasu = 0;  // remaining seconds
    std::int32_t Punkty = 0;
    std::int16_t Screenwidth = 0, Screenheight = 0;
    std::vector<std::string> Ekwipunek;                // names found, each once
    std::vector<int> IlosciPrzedmiotowWEkwipunku;      // count per name
    std::vector<Hole> holes;                           // every hole dug, by index
    bool zmiana = false;            // the inventory screen is open
    std::string CzasText, PunktyText;  // caption + " "
    bool liczenieWykonane = false;  // the end of the round has been handled
    bool PokazywanieZajete = false; // a dig is under way
    bool Wpotwierdzenie = false;    // the exit question is up
    engine::Vector3 PierwotnaPozycjaWykrywaczaEXIT, PierwotnaPozycjaWykrywaczaEQ;
    engine::Quaternion PierwotnaRotacjaWykrywaczaEXIT, PierwotnaRotacjaWykrywaczaEQ;
    std::vector<engine::ObjectRef> ObjektyUkrywaneWEkwipunku;
    bool mm = false;                // the minimap is on for this round
    bool zniknijPrzedmiot = false;  // the player tapped to dismiss the find on show
    // Touches that began while a find's picture was on show: only their end dismisses it, so the
    // finger that dug does not.
    bool findOnShow = false;
    std::vector<int> touchesSinceShow;
    std::optional<bool> ostUstBlokRuch;  // the tutorial's movement lock when a screen opened

    // Class-wide: kept across scenes.
    static inline bool DzwiekWlaczony = false;
    static inline bool WibracjeWlaczone = false;
    static inline engine::ObjectRef VIDText;  // the reading beside the detector, "VID"
    static inline float czasWyswVID = 0;      // seconds the reading stays on

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    int lateUpdateOrder() const override { return afterUpdate::kMinimapMark; }
    void onTriggerEnter(engine::Collider& other) override;
    void onAppQuit() override;
    const engine::MessageTable& messages() const override;

    // Language captions of the points and the time labels.
    void UstawJezykMessage1(std::string Tekst);
    void UstawJezykMessage2(std::string Tekst);
    void AkcjaDlaHomeButtonPauza();
    void AkcjaDlaHomeButtonPowrot();
    void WyjdzDoMenuZapytanie();
    void WyjdzDoMenu();
    void KoniecGry();
    void ZakonczKoniecGry();
    void LiczenieCzasu();
    void PrzelaczLopate();
    void AktualizujWidocznoscWykrywacza();
    void AktualizujWidocznoscMinimapki();
    void WYSWIETL();
    void ZapiszStanGry();
    void WczytajStanGry();
    void UsunStanGry();
    void ZakopanoZiemie(std::string n);

    engine::Routine PetlaLiczCzasVID();
    engine::Routine beginRound();
    engine::Routine digUp(engine::ObjectRef o);
    engine::Routine WyswietlPrzedmioty(bool koniec);
    engine::Routine fillHole(std::string n);

private:
    friend struct DigSequence;
    friend struct InventoryScreen;
    friend struct RoundStore;

    float mode() const;
    void setMode(float m);
    void followFinger();
    void watchDismissingTouches();
    void readScreenSize();
    int storedDetector() const;
    void applyDetectorChoice(int n);
    void showPoints();
    void setHeadShape(bool on);
    void setHiddenObjects(bool active);
    void markOnMinimap(float x, float y);
    engine::Routine spawnExtraObjects();
    engine::GameObject* extraOriginal() const;
};

}  // namespace zorvik

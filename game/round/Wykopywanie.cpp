#include "game/round/Wykopywanie.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/assets/Resources.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/effects/TekstGUI.hpp"
#include "game/menu/SkalowaniePrzedmiotowWEkwipunku.hpp"
#include "game/round/Labels.hpp"
#include "game/round/ObslugaPrzedmiotow.hpp"
#include "game/round/RoundMode.hpp"
#include "game/round/RoundRules.hpp"
#include "game/round/SavedRound.hpp"
#include "game/storage/ArrayRecords.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kFilledHole = 111111.0f;
// The exit panel waits far above the field; the camera follows the detector there.
constexpr Vector3 kExitPanelPosition{0, 500, 0};
constexpr float kDetectorShown = 0.0f, kDetectorHidden = 10.0f;

void setDepth(GameObject& o, float z) {
    Vector3 p = o.transform().position();
    o.transform().setPosition({p.x, p.y, z});
}

std::vector<int> wholeNumbers(const std::vector<float>& values) {
    std::vector<int> out;
    for (float v : values) out.push_back(restoredWhole(v, "count").value_or(0));
    return out;
}

}  // namespace

const engine::MessageTable& Wykopywanie::messages() const {
    static const engine::MessageTable table = engine::MessageTable{}
        .on("UstawJezykMessage1", &Wykopywanie::UstawJezykMessage1)
        .on("UstawJezykMessage2", &Wykopywanie::UstawJezykMessage2)
        .on("AkcjaDlaHomeButtonPauza", &Wykopywanie::AkcjaDlaHomeButtonPauza)
        .on("AkcjaDlaHomeButtonPowrot", &Wykopywanie::AkcjaDlaHomeButtonPowrot)
        .on("WyjdzDoMenuZapytanie", &Wykopywanie::WyjdzDoMenuZapytanie)
        .on("WyjdzDoMenu", &Wykopywanie::WyjdzDoMenu)
        .on("ZakonczKoniecGry", &Wykopywanie::ZakonczKoniecGry)
        .on("PrzelaczLopate", &Wykopywanie::PrzelaczLopate)
        .on("WYSWIETL", &Wykopywanie::WYSWIETL)
        .on("AktualizujWidocznoscWykrywacza", &Wykopywanie::AktualizujWidocznoscWykrywacza)
        .on("AktualizujWidocznoscMinimapki", &Wykopywanie::AktualizujWidocznoscMinimapki)
        .on("ZakopanoZiemie", &Wykopywanie::ZakopanoZiemie);
    return table;
}

float Wykopywanie::mode() const { return mode::of(gameObject()); }

void Wykopywanie::setMode(float m) { mode::set(gameObject(), m); }

// ---- creation, scene start, every frame ----

void Wykopywanie::awake() {
    VIDText = find("VID");
    startRoutine(PetlaLiczCzasVID());
    DzwiekWlaczony = settings().getString(kDzwiekWykrywacza) == "ON";
    WibracjeWlaczone = settings().getString(kWibracjeWykrywacza) == "ON";
}

void Wykopywanie::start() { startRoutine(PoczatekRundy()); }

engine::Routine Wykopywanie::PoczatekRundy() {
    engine::StoredSettings& s = settings();
    if (s.getString(kMinimapka) == "ON") mm = true;
    if (s.hasKey(kWybranyWykrywacz)) applyDetectorChoice(s.getInt(kWybranyWykrywacz));
    AktualizujWidocznoscMinimapki();
    ObjektyUkrywaneWEkwipunku.clear();
    for (GameObject* o : findAllWithTag("UkrywaneWEkwipunku")) ObjektyUkrywaneWEkwipunku.emplace_back(o);
    if (s.getString(kWczytaj) == "T") {
        WczytajStanGry();
    } else {
        LicznikCzasu = float(s.getInt(kCzasTrwania)) * 60.0f + 0.2f;
        s.setInt(kOstatnioUstawionyCzasTrwaniaRundy, s.getInt(kCzasTrwania));
    }
    engine::ScreenSize screen = engine().platform().screenSize();
    Screenwidth = std::int16_t(screen.width);
    Screenheight = std::int16_t(screen.height);
    co_await spawnExtraObjects();
}

void Wykopywanie::applyDetectorChoice(int n) {
    if (GameObject* head = WykrywaczM.get()) {
        if (auto* shape = head->getComponent<engine::Collider>(); shape && n >= 0 &&
                                                                   std::size_t(n) < WykrywaczeColliderOffsets.size())
            shape->offset = {shape->offset.x, WykrywaczeColliderOffsets[std::size_t(n)]};
        if (auto* sprite = head->getComponent<engine::SpriteRenderer>())
            sprite->sprite = resources().sprite("Zorvik" + std::to_string(n + 1));
    }
    if (GameObject* vid = VIDText.get(); vid && n >= 0 && std::size_t(n) < VIDTextPozycjeY.size()) {
        Vector3 p = vid->transform().localPosition();
        vid->transform().setLocalPosition({p.x, VIDTextPozycjeY[std::size_t(n)], p.z});
    }
}

// Every batch clones ten of the scene's buried objects; one batch a frame at most.
engine::Routine Wykopywanie::spawnExtraObjects() {
    for (int b = 0; b < settings().getInt(kWykrywanie) * 10; ++b) {
        for (int k = 0; k < 10; ++k) {
            GameObject* original = extraOriginal();
            if (!original) co_return;
            instantiate(*original, {0, 0, 9}, Quaternion::identity()).setName(extraObjectName(b, k));
        }
        co_await engine::Wait{0.01f};
    }
}

// A random kind of the scene's buried objects. A kind dug out already is gone: one of the kinds
// still there stands in, so that every batch adds ten.
GameObject* Wykopywanie::extraOriginal() const {
    auto named = [this](int r) { return find("Przedmiot" + std::to_string(r) + " (1)"); };
    if (GameObject* o = named(engine::Random::range(1, int(iloscDobrychRzeczy)))) return o;
    std::vector<GameObject*> left;
    for (int r = 1; r < int(iloscDobrychRzeczy); ++r)
        if (GameObject* o = named(r)) left.push_back(o);
    if (left.empty()) return nullptr;
    return left[std::size_t(engine::Random::range(0, int(left.size())))];
}

void Wykopywanie::update() {
    LiczenieCzasu();
    float m = mode();
    if (input().backKeyDown() && !PokazywanieZajete &&
        (m == mode::kSearching || m == mode::kShovel || m == mode::kExitQuestion))
        WyjdzDoMenuZapytanie();
    m = mode();
    if (mode::shovelInHand(m) && input().touchCount() > 0) {
        followFinger();
    } else if (m == mode::kPassing) {
        for (const engine::Touch& t : input().touches())
            if (t.phase == engine::TouchPhase::Ended) zniknijPrzedmiot = true;
    }
}

// The shovel stands a little right of and above the finger, at its own depth.
void Wykopywanie::followFinger() {
    engine::Camera* camera = engine::Camera::main(*scene());
    if (!camera) return;
    engine::Vector2 finger = input().touch(0).position;
    engine::Vector2 pixel{finger.x + float(Screenwidth / 30), finger.y + float(Screenheight / 8)};
    Vector3 world = camera->screenToWorld(pixel, engine().platform().screenSize(), mode() + 10.0f);
    transform().setPosition(world);
    if (GameObject* k = kamera.get()) {
        Vector3 e = k->transform().eulerAngles();
        transform().setEulerAngles({e.x, e.y, e.z - 90.0f});
    }
}

void Wykopywanie::LiczenieCzasu() {
    if (!mode::timeRuns(mode())) return;
    if (LicznikCzasu >= 0.1f) {
        LicznikCzasu -= engine::Time::delta();
        setLabel(Czas.get(), CzasText + clockText(LicznikCzasu));
        return;
    }
    // A dig under way finishes first: its find joins the inventory, then the round ends with it.
    if (liczenieWykonane || PokazywanieZajete) return;
    liczenieWykonane = true;
    settings().setInt(kPunkty, Punkty);
    KoniecGry();
}

void Wykopywanie::lateUpdate() {
    GameObject* map = Minimapka.get();
    GameObject* me = JaNaMinimapce.get();
    GameObject* detector = Wykrywacz.get();
    if (!map || !map->activeSelf() || !me || !detector) return;
    engine::Vector2 at = minimapPoint(detector->transform().position().x, detector->transform().position().y);
    me->transform().setLocalRotation(detector->transform().rotation());
    me->transform().setLocalPosition({at.x, at.y, me->transform().localPosition().z});
}

engine::Routine Wykopywanie::PetlaLiczCzasVID() {
    while (true) {
        if (czasWyswVID <= 0)
            setLabel(VIDText.get(), "");
        else
            czasWyswVID -= 1;
        co_await engine::Wait{1.0f};
    }
}

// ---- captions, labels, visibility ----

void Wykopywanie::UstawJezykMessage1(std::string Tekst) {
    PunktyText = Tekst + " ";
    showPoints();
}

void Wykopywanie::UstawJezykMessage2(std::string Tekst) { CzasText = Tekst + " "; }

void Wykopywanie::showPoints() { setLabel(Text.get(), PunktyText + std::to_string(Punkty)); }

void Wykopywanie::PrzelaczLopate() {
    float m = mode();
    if (m != mode::kSearching && m != mode::kShovel) return;
    setMode(-m);
    AktualizujWidocznoscWykrywacza();
    AktualizujWidocznoscMinimapki();
}

void Wykopywanie::AktualizujWidocznoscWykrywacza() {
    if (GameObject* d = Wykrywacz.get()) setDepth(*d, mode::shovelInHand(mode()) ? kDetectorHidden : kDetectorShown);
}

void Wykopywanie::AktualizujWidocznoscMinimapki() {
    GameObject* map = Minimapka.get();
    if (!map) {
        engine::Log::error("Nie ustawiono Objektu Minimapka");
        return;
    }
    float m = mode();
    map->setActive(mm && (m == mode::kSearching || m == mode::kHolePressed));
}

void Wykopywanie::setHeadShape(bool on) {
    if (GameObject* head = WykrywaczM.get())
        if (auto* shape = head->getComponent<engine::Collider>()) shape->setEnabled(on);
}

void Wykopywanie::setHiddenObjects(bool active) {
    for (engine::ObjectRef& o : ObjektyUkrywaneWEkwipunku)
        if (GameObject* g = o.get()) g->setActive(active);
}

void Wykopywanie::markOnMinimap(float x, float y) {
    GameObject* map = Minimapka.get();
    if (!map) return;
    engine::Vector2 at = minimapPoint(x, y);
    sendMessage(*map, "WklejZnaczekPrzedmiotu", Vector3{at.x, at.y, -2});
}

// ---- exit question, pause, quit ----

void Wykopywanie::WyjdzDoMenuZapytanie() {
    GameObject* detector = Wykrywacz.get();
    if (!Wpotwierdzenie) {
        ostUstBlokRuch = TekstGUI::blokadaRuchu;
        TekstGUI::blokadaRuchu = false;
        TekstGUI::graZatrzymana = true;
        if (detector) {
            PierwotnaPozycjaWykrywaczaEXIT = detector->transform().position();
            PierwotnaRotacjaWykrywaczaEXIT = detector->transform().rotation();
        }
        setMode(mode::kExitQuestion);
        if (detector) {
            detector->transform().setRotation(Quaternion::identity());
            detector->transform().setPosition(kExitPanelPosition);
        }
        setHiddenObjects(false);
    } else {
        TekstGUI::blokadaRuchu = ostUstBlokRuch.value_or(false);
        if (detector) {
            detector->transform().setPosition(PierwotnaPozycjaWykrywaczaEXIT);
            detector->transform().setRotation(PierwotnaRotacjaWykrywaczaEXIT);
        }
        setMode(mode::kSearching);
        setHiddenObjects(true);
        TekstGUI::graZatrzymana = false;
    }
    Wpotwierdzenie = !Wpotwierdzenie;
    AktualizujWidocznoscWykrywacza();
    AktualizujWidocznoscMinimapki();
}

void Wykopywanie::WyjdzDoMenu() {
    settings().save();
    engine().loadScene("Menu Startowe");
}

void Wykopywanie::AkcjaDlaHomeButtonPauza() {
    float m = mode();
    if (m != mode::kRoundOver) ZapiszStanGry();
    if ((m == mode::kSearching || m == mode::kShovel) && !PokazywanieZajete) {
        startRoutine(WyswietlPrzedmioty(false));
        AktualizujWidocznoscMinimapki();
    }
}

void Wykopywanie::AkcjaDlaHomeButtonPowrot() {}

void Wykopywanie::onAppPause(bool paused) {
    if (paused) AkcjaDlaHomeButtonPauza();
}

void Wykopywanie::onAppQuit() { AkcjaDlaHomeButtonPauza(); }

// ---- the end of the round ----

void Wykopywanie::KoniecGry() {
    startRoutine(WyswietlPrzedmioty(true));
    engine::StoredSettings& s = settings();
    s.setString(kZmniejszBaterie, "T");
    Finds menu;
    std::vector<float> counts;
    WczytajTabliceString(s, kEkwipunekWMenu, menu.names, EmptyRecordWarning::Log);
    WczytajTabliceFloat(s, kIlosciPrzedmiotowWEkwipunkuWMenu, counts, EmptyRecordWarning::Log);
    menu.counts = wholeNumbers(counts);
    menu.counts.resize(menu.names.size());
    mergeFinds(menu, Finds{Ekwipunek, IlosciPrzedmiotowWEkwipunku});
    ZapiszTablice(s, kEkwipunekWMenu, menu.names);
    ZapiszTablice(s, kIlosciPrzedmiotowWEkwipunkuWMenu, menu.counts);
    UsunStanGry();
    s.save();
}

void Wykopywanie::ZakonczKoniecGry() { engine().loadScene("Koniec gry"); }

// ---- digging ----

void Wykopywanie::onTriggerEnter(engine::Collider& other) { startRoutine(Kopanie(other.gameObject())); }

engine::Routine Wykopywanie::Kopanie(engine::ObjectRef o) {
    GameObject* found = o.get();
    auto* buried = found ? found->getComponent<ObslugaPrzedmiotow>() : nullptr;
    if (!buried || found->tag() == "NieWykopuj" || !buried->Wykryte) co_return;
    TekstGUI::wykopanyPrzedmiot = true;
    TekstGUI::blokadaRuchu = false;
    if (PokazywanieZajete) co_return;
    PokazywanieZajete = true;

    const std::string name = found->tag();
    const int value = lowSixteenBits(buried->WartoscPrzedmiotu);
    setMode(mode::kDigging);
    Quaternion turned = found->transform().rotation();
    turned.z = 0.001f;
    found->transform().setRotation(turned);
    if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->play();
    co_await engine::Wait{0.15f};

    if (GameObject* dug = o.get()) digHole(dug->transform().position());
    Punkty += value;
    // The find lies over its hole for a moment.
    if (GameObject* dug = o.get()) setDepth(*dug, 1);
    co_await engine::Wait{0.8f};

    if (GameObject* dug = o.get()) destroy(*dug);
    setMode(mode::kPassing);
    AktualizujWidocznoscMinimapki();
    GameObject* detector = Wykrywacz.get();
    Quaternion kept = detector ? detector->transform().rotation() : Quaternion::identity();
    setHeadShape(false);
    if (detector) detector->transform().setRotation(Quaternion::identity());
    Shown shown = showFind(name);
    showPoints();
    setLabel(IlePunktowDodano.get(), pointsAddedText(value));
    co_await growPicture(shown);
    co_await waitForDismissal();

    setLabel(IlePunktowDodano.get(), "");
    if (GameObject* p = shown.picture.get()) destroy(*p);
    if (GameObject* d = Wykrywacz.get()) d->transform().setRotation(kept);
    setHeadShape(true);
    setMode(mode::kSearching);
    if (GameObject* backdrop = find("TloPrzedmiotu(Clone)")) destroy(*backdrop);
    addFind(Ekwipunek, IlosciPrzedmiotowWEkwipunku, name);
    ZapiszStanGry();
    PokazywanieZajete = false;
    AktualizujWidocznoscWykrywacza();
    AktualizujWidocznoscMinimapki();
}

// A hole near the find, named by its index in the round's hole lists, with its minimap mark.
void Wykopywanie::digHole(Vector3 at) {
    float dx = engine::Random::range(-1.5f, 1.5f);
    float dy = engine::Random::range(-1.5f, 1.5f);
    if (!WykopanaZiemia) return;
    GameObject& hole = instantiate(*WykopanaZiemia, {at.x + dx, at.y + dy, 7}, Quaternion::identity());
    Vector3 h = hole.transform().position();
    WykopaneZiemieX.push_back(h.x);
    WykopaneZiemieY.push_back(h.y);
    hole.setName(std::to_string(WykopaneZiemieX.size() - 1));
    PozycjeWykopaneX.push_back(h.x);
    PozycjeWykopaneY.push_back(h.y);
    GameObject* map = Minimapka.get();
    if (!mm || !map) return;
    map->setActive(true);
    markOnMinimap(h.x, h.y);
    map->setActive(false);
}

// The backdrop over the detector and the find's picture in front of the camera, still unseen:
// it grows from nothing to the size its picture behaviour tells, and cannot be pressed.
Wykopywanie::Shown Wykopywanie::showFind(const std::string& name) {
    Vector3 d = Wykrywacz ? Wykrywacz->transform().position() : Vector3{};
    if (TloPrzedmiotu) {
        GameObject& backdrop = instantiate(*TloPrzedmiotu, {d.x, d.y, -2}, Quaternion::identity());
        if (GameObject* canvas = CanvasS.get()) backdrop.transform().setParent(&canvas->transform(), true);
    }
    const GameObject* art = resources().templateObject(name);
    if (!art) return {};
    Vector3 c = Kamera ? Kamera->transform().position() : Vector3{};
    GameObject& picture = instantiate(*art, {c.x, c.y, -5.2f}, Quaternion::identity());
    Shown shown{picture, 0};
    if (auto* scaling = picture.getComponent<SkalowaniePrzedmiotowWEkwipunku>()) {
        shown.targetScale = scaling->WezSkale();
        picture.removeComponent(*scaling);
    }
    picture.transform().setLocalScale({0, 0, 0});
    return shown;
}

engine::Routine Wykopywanie::growPicture(Shown shown) {
    while (shown.picture && shown.picture->transform().localScale().x < shown.targetScale) {
        Vector3 s = shown.picture->transform().localScale();
        shown.picture->transform().setLocalScale({s.x + 0.018f, s.y + 0.018f, s.z});
        co_await engine::Wait{0.01f};
    }
    co_await engine::Wait{0.05f};
}

// Until the player taps (a tap while the picture grew does not count); the points just added
// go away after 0.7 s.
engine::Routine Wykopywanie::waitForDismissal() {
    zniknijPrzedmiot = false;
    float waited = 0;
    while (!zniknijPrzedmiot) {
        co_await engine::Wait{0.1f};
        waited += 0.1f;
        if (waited > 0.7f) setLabel(IlePunktowDodano.get(), "");
    }
}

// ---- holes ----

void Wykopywanie::ZakopanoZiemie(std::string n) { startRoutine(Zakopywanie(std::move(n))); }

engine::Routine Wykopywanie::Zakopywanie(std::string n) {
    Punkty += 20;
    showPoints();
    int index = std::int16_t(std::atoi(n.c_str()));
    if (index >= 0 && std::size_t(index) < PozycjeWykopaneX.size() && std::size_t(index) < PozycjeWykopaneY.size()) {
        PozycjeWykopaneX[std::size_t(index)] = kFilledHole;
        PozycjeWykopaneY[std::size_t(index)] = kFilledHole;
    }
    auto* sound = gameObject().getComponent<engine::AudioSource>();
    if (!sound) co_return;
    sound->setVolume(0.4f);
    sound->play();
    co_await engine::Wait{0.4f};
    if ((sound = gameObject().getComponent<engine::AudioSource>())) sound->setVolume(1.0f);
}

// ---- the inventory and pause screen ----

void Wykopywanie::WYSWIETL() { startRoutine(WyswietlPrzedmioty(false)); }

engine::Routine Wykopywanie::WyswietlPrzedmioty(bool koniec) {
    float m = mode();
    if (m != mode::kSearching && m != mode::kShovel && m != mode::kInventory) co_return;
    Vector3 camera = Kamera ? Kamera->transform().position() : Vector3{};
    zmiana = !zmiana;
    if (zmiana)
        co_await openInventory(koniec, camera);
    else
        co_await closeInventory();
}

engine::Routine Wykopywanie::openInventory(bool koniec, Vector3 camera) {
    ostUstBlokRuch = TekstGUI::blokadaRuchu;
    TekstGUI::blokadaRuchu = false;
    setHeadShape(false);
    setHiddenObjects(false);
    if (GameObject* detector = Wykrywacz.get()) {
        PierwotnaRotacjaWykrywaczaEQ = detector->transform().rotation();
        PierwotnaPozycjaWykrywaczaEQ = detector->transform().position();
        detector->transform().setRotation(Quaternion::identity());
    }
    GameObject* canvas = CanvasS.get();
    if (canvas) {
        sendMessage(*canvas, "WklejTlo");
        sendMessage(*canvas, "WklejTloOpisuPrzedmiotu");
        sendMessage(*canvas, "WklejOpisPrzedmiotu");
    }
    if (koniec) {
        if (GameObject* control = find("Ekwipunek / Pauza")) destroy(*control);
        if (canvas) {
            sendMessage(*canvas, "WklejNapisKoniecGry");
            sendMessage(*canvas, "WklejPrzyciskKoniecGry");
        }
    } else if (canvas) {
        sendMessage(*canvas, "WklejNapisPauza");
    }
    setMode(mode::kPassing);
    AktualizujWidocznoscMinimapki();

    const std::vector<std::string> names = Ekwipunek;
    const std::vector<int> counts = IlosciPrzedmiotowWEkwipunku;
    std::vector<engine::Vector2> grid = inventoryGrid(int(names.size()), koniec);
    for (std::size_t i = 0; i < names.size(); ++i) {
        Vector3 at{camera.x + grid[i].x, camera.y + grid[i].y, -5.2f};
        if (const GameObject* art = resources().templateObject(names[i])) {
            GameObject& picture = instantiate(*art, at, PrzedmiotEq);
            at = picture.transform().position();
        }
        if (NapisIloscPrzedmiotu) {
            GameObject& label = instantiate(*NapisIloscPrzedmiotu, {0, 0, -10}, Quaternion::identity());
            if (GameObject* c = CanvasS.get()) label.transform().setParent(&c->transform(), false);
            label.setName(names[i] + "(Clone)ILOSC");
            setLabel(&label, std::to_string(i < counts.size() ? counts[i] : 0));
            label.transform().setPosition(at + Vector3{-0.7f, 0.45f, -4.2f});
        }
        co_await engine::Wait{0.001f};
    }
    setMode(mode::kInventory);
    if (koniec) setMode(mode::kRoundOver);
    AktualizujWidocznoscWykrywacza();
}

engine::Routine Wykopywanie::closeInventory() {
    TekstGUI::blokadaRuchu = ostUstBlokRuch.value_or(false);
    setMode(mode::kPassing);
    std::vector<GameObject*> pictures = findAllWithTag("EKWIPUNEK");
    std::vector<engine::ObjectRef> refs(pictures.begin(), pictures.end());
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        GameObject* picture = it->get();
        if (!picture) continue;
        if (GameObject* label = find(picture->name() + "ILOSC")) destroy(*label);
        destroy(*picture);
        co_await engine::Wait{0.001f};
    }
    for (const char* overlay : {"TLO(Clone)", "Pauza(Text)(Clone)", "Opis(Clone)", "TloOpisuPrzedmiotu(Clone)"})
        if (GameObject* o = find(overlay)) destroy(*o);
    setHiddenObjects(true);
    if (GameObject* detector = Wykrywacz.get()) {
        detector->transform().setRotation(PierwotnaRotacjaWykrywaczaEQ);
        detector->transform().setPosition(PierwotnaPozycjaWykrywaczaEQ);
    }
    setMode(mode::kSearching);
    setHeadShape(true);
    AktualizujWidocznoscMinimapki();
    AktualizujWidocznoscWykrywacza();
}

// ---- the saved round ----

void Wykopywanie::ZapiszStanGry() {
    engine::StoredSettings& s = settings();
    s.setString(kZapisano, "N");
    std::vector<float> numbers;
    GameObject* detector = Wykrywacz.get();
    GameObject* head = WykrywaczM.get();
    // The exit question parks the detector at the panel; its place on the field is what counts.
    bool question = Wpotwierdzenie;
    if (question) WyjdzDoMenuZapytanie();
    if (detector && head)
        numbers = packRoundNumbers(LicznikCzasu, Punkty, detector->transform(), head->transform());
    else
        numbers = {LicznikCzasu, float(Punkty)};
    if (question) WyjdzDoMenuZapytanie();
    ZapiszTablice(s, kEkwipunek, Ekwipunek);
    ZapiszTablice(s, kIlosciPrzedmiotowWEkwipunku, IlosciPrzedmiotowWEkwipunku);
    ZapiszTablice(s, kWykopaneZiemieX, WykopaneZiemieX);
    ZapiszTablice(s, kWykopaneZiemieY, WykopaneZiemieY);
    ZapiszTablice(s, kPozycjeWykopaneX, PozycjeWykopaneX);
    ZapiszTablice(s, kPozycjeWykopaneY, PozycjeWykopaneY);
    ZapiszTablice(s, kDaneFloat, numbers);
    s.setString(kZapisano, "T");
    s.save();
}

void Wykopywanie::WczytajStanGry() {
    engine::StoredSettings& s = settings();
    constexpr auto warn = EmptyRecordWarning::Log;
    std::vector<float> counts, numbers;
    WczytajTabliceString(s, kEkwipunek, Ekwipunek, warn);
    WczytajTabliceFloat(s, kIlosciPrzedmiotowWEkwipunku, counts, warn);
    WczytajTabliceFloat(s, kWykopaneZiemieX, WykopaneZiemieX, warn);
    WczytajTabliceFloat(s, kWykopaneZiemieY, WykopaneZiemieY, warn);
    WczytajTabliceFloat(s, kPozycjeWykopaneX, PozycjeWykopaneX, warn);
    WczytajTabliceFloat(s, kPozycjeWykopaneY, PozycjeWykopaneY, warn);
    WczytajTabliceFloat(s, kDaneFloat, numbers, warn);
    IlosciPrzedmiotowWEkwipunku = wholeNumbers(counts);
    IlosciPrzedmiotowWEkwipunku.resize(Ekwipunek.size());
    if (numbers.size() >= 2) {
        const float fullTime = float(s.getInt(kOstatnioUstawionyCzasTrwaniaRundy)) * 60.0f + 0.2f;
        LicznikCzasu = restoredTime(numbers[0]).value_or(fullTime);
        Punkty = restoredWhole(numbers[1], "points").value_or(0);
    }
    if (Wykrywacz && WykrywaczM) restoreRoundPoses(numbers, Wykrywacz->transform(), WykrywaczM->transform());
    showPoints();
    if (mm)
        for (std::size_t i = 0; i < WykopaneZiemieX.size() && i < WykopaneZiemieY.size(); ++i)
            markOnMinimap(WykopaneZiemieX[i], WykopaneZiemieY[i]);
    for (std::size_t i = 0; i < PozycjeWykopaneX.size() && i < PozycjeWykopaneY.size(); ++i) {
        if (PozycjeWykopaneX[i] == kFilledHole || !WykopanaZiemia) continue;
        instantiate(*WykopanaZiemia, {PozycjeWykopaneX[i], PozycjeWykopaneY[i], 7}, Quaternion::identity())
            .setName(std::to_string(i));
    }
}

void Wykopywanie::UsunStanGry() {
    engine::StoredSettings& s = settings();
    for (std::string_view record : {kEkwipunek, kIlosciPrzedmiotowWEkwipunku, kWykopaneZiemieX, kWykopaneZiemieY,
                                    kPozycjeWykopaneX, kPozycjeWykopaneY, kDaneFloat})
        UsunTablice(s, record);
    s.setString(kZapisano, "N");
    s.save();
}

}  // namespace zorvik

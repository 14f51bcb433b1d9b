/*
 * Runs a round: it counts down the time, moves the shovel with the finger, switches between modes,
 * and starts the routines for digging, filling holes and the inventory screen. The mode kept on
 * the game object decides what each frame and each button may do, and the detector and minimap are
 * refreshed after a mode change made here. Triggers and messages come in from other objects, and
 * the longer work runs as routines over several frames. When the time is out, the finds go to the
 * menu inventory and the saved round is erased, once only.
 */
#include "game/round/Wykopywanie.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/assets/Resources.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/EngineContext.hpp"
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
#include "game/round/DigSequence.hpp"
#include "game/round/InventoryScreen.hpp"
#include "game/round/RoundNames.hpp"
#include "game/round/RoundRules.hpp"
#include "game/round/RoundStore.hpp"
#include "game/shared/Labels.hpp"
#include "game/shared/RoundMode.hpp"
#include "game/shared/SceneNames.hpp"
#include "game/storage/StoredFlags.hpp"
#include "game/storage/RoundLength.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// While the exit question is up the detector waits far above the field; the view stays.
constexpr Vector3 kDetectorAwayPlace{0, 500, 0};
constexpr float kDetectorShown = 0.0f, kDetectorHidden = 10.0f;

// Changes z alone, so a detector hidden at depth 10 comes back at the same x and y.
void setDepth(GameObject& o, float z) {
    Vector3 p = o.transform().position();
    o.transform().setPosition({p.x, p.y, z});
}

}  // namespace

const engine::MessageTable& Wykopywanie::messages() const {
    // The table is static: it is built at the first call and shared by every instance.
    static const engine::MessageTable table = engine::MessageTable{}
        .on(std::string(names::kUstawJezykMessage1), &Wykopywanie::UstawJezykMessage1)
        .on(std::string(names::kUstawJezykMessage2), &Wykopywanie::UstawJezykMessage2)
        .on(std::string(names::kAkcjaDlaHomeButtonPauza), &Wykopywanie::AkcjaDlaHomeButtonPauza)
        .on(std::string(names::kAkcjaDlaHomeButtonPowrot), &Wykopywanie::AkcjaDlaHomeButtonPowrot)
        .on(std::string(names::kWyjdzDoMenuZapytanie), &Wykopywanie::WyjdzDoMenuZapytanie)
        .on(std::string(names::kWyjdzDoMenu), &Wykopywanie::WyjdzDoMenu)
        .on(std::string(names::kZakonczKoniecGry), &Wykopywanie::ZakonczKoniecGry)
        .on(std::string(names::kPrzelaczLopate), &Wykopywanie::PrzelaczLopate)
        .on(std::string(names::kWYSWIETL), &Wykopywanie::WYSWIETL)
        .on(std::string(names::kAktualizujWidocznoscWykrywacza), &Wykopywanie::AktualizujWidocznoscWykrywacza)
        .on(std::string(names::kAktualizujWidocznoscMinimapki), &Wykopywanie::AktualizujWidocznoscMinimapki)
        .on(std::string(names::kZakopanoZiemie), &Wykopywanie::ZakopanoZiemie);
    return table;
}

float Wykopywanie::mode() const { return mode::of(gameObject()); }

void Wykopywanie::setMode(float m) { mode::set(gameObject(), m); }

// ---- creation, scene start, every frame ----

void Wykopywanie::awake() {
    // The label is looked up before the loop is started, because the loop writes to it.
    VIDText = find(names::kVID);
    startRoutine(PetlaLiczCzasVID());
    DzwiekWlaczony = flagSet(settings(), kDzwiekWykrywacza);
    WibracjeWlaczone = flagSet(settings(), kWibracjeWykrywacza);
}

void Wykopywanie::start() { startRoutine(beginRound()); }

engine::Routine Wykopywanie::beginRound() {
    engine::StoredSettings& s = settings();
    // This has to come before the saved round is loaded: the restore marks the old holes on the
    // minimap only when `mm` is true.
    if (flagSet(s, kMinimapka)) mm = true;
    if (s.hasKey(kWybranyWykrywacz)) applyDetectorChoice(storedDetector());
    AktualizujWidocznoscMinimapki();
    ObjektyUkrywaneWEkwipunku.clear();
    for (GameObject* o : findAllWithTag(tags::kUkrywaneWEkwipunku)) ObjektyUkrywaneWEkwipunku.emplace_back(o);
    if (flagSet(s, kWczytaj)) {
        WczytajStanGry();
    } else {
        const int minutes = storedRoundLength(s, kCzasTrwania);
        LicznikCzasu = float(minutes) * 60.0f + 0.2f;
        // Kept apart from the chosen length, so that a round restored later with an unusable time
        // gets the length it began with, even if the choice has changed since.
        s.setInt(kOstatnioUstawionyCzasTrwaniaRundy, minutes);
    }
    readScreenSize();
    co_await spawnExtraObjects();
}

// A number no detector has (an edited or damaged store) plays as the first detector.
int Wykopywanie::storedDetector() const {
    int stored = settings().getInt(kWybranyWykrywacz);
    if (!isDetectorNumber(stored))
        engine::Log::warning("Stored detector " + std::to_string(stored) + " is not one of the " +
                             std::to_string(kDetectorCount) + " detectors; the first detector is used");
    return detectorNumber(stored);
}

// `n` counts from 0 but the sprite names count from 1, so detector 0 loads the sprite ending in 1.
// A number outside one of the offset lists leaves that collider or label where it is.
void Wykopywanie::applyDetectorChoice(int n) {
    if (GameObject* head = WykrywaczM.get()) {
        if (auto* shape = head->getComponent<engine::Collider>(); shape && n >= 0 &&
                                                                   std::size_t(n) < WykrywaczeColliderOffsets.size())
            shape->offset = {shape->offset.x, WykrywaczeColliderOffsets[std::size_t(n)]};
        if (auto* sprite = head->getComponent<engine::SpriteRenderer>())
            sprite->sprite = resources().sprite(std::string(names::kHeadSprite) + std::to_string(n + 1));
    }
    if (GameObject* vid = VIDText.get(); vid && n >= 0 && std::size_t(n) < VIDTextPozycjeY.size()) {
        Vector3 p = vid->transform().localPosition();
        vid->transform().setLocalPosition({p.x, VIDTextPozycjeY[std::size_t(n)], p.z});
    }
}

// Every batch clones ten of the scene's buried objects; one batch a frame at most.
engine::Routine Wykopywanie::spawnExtraObjects() {
    const int batches = detectionBatches(settings().getInt(kWykrywanie));
    for (int b = 0; b < batches; ++b) {
        for (int k = 0; k < 10; ++k) {
            GameObject* original = extraOriginal();
            // With no buried object left to copy, the remaining batches are dropped too. Otherwise
            // a stored level giving 3 batches adds 30 clones.
            if (!original) co_return;
            instantiate(*original, {0, 0, 9}, Quaternion::identity()).setName(extraObjectName(b, k));
        }
        co_await engine::Wait{0.01f};
    }
}

// A random kind of the scene's buried objects. A kind dug out already is gone: one of the kinds
// still there stands in, so that every batch adds ten.
GameObject* Wykopywanie::extraOriginal() const {
    auto named = [this](int r) { return find(std::string(names::kPrzedmiot) + std::to_string(r) + std::string(names::kSceneFindSuffix)); };
    // The range is used without its upper end, as the loop below also stops before
    // `iloscDobrychRzeczy`: a value of 6 means kinds 1 to 5. The draw from `left` needs the same,
    // since its result is an index.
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
    // Read again because the exit question, opened or closed just above, changes the mode.
    m = mode();
    if (mode::shovelInHand(m) && input().touchCount() > 0) {
        followFinger();
    } else if (m == mode::kPassing) {
        watchDismissingTouches();
    }
}

// A touch ends the show only if it began after the picture appeared.
void Wykopywanie::watchDismissingTouches() {
    if (!findOnShow) return;
    for (const engine::Touch& t : input().touches()) {
        auto seen = std::find(touchesSinceShow.begin(), touchesSinceShow.end(), t.fingerId);
        // A finger's id is listed when its touch begins and removed when it ends. A finger already
        // down when the picture appeared was never listed, so lifting it does nothing; the next
        // full tap sets `zniknijPrzedmiot`.
        if (t.phase == engine::TouchPhase::Began && seen == touchesSinceShow.end()) {
            touchesSinceShow.push_back(t.fingerId);
        } else if (t.phase == engine::TouchPhase::Ended && seen != touchesSinceShow.end()) {
            zniknijPrzedmiot = true;
            touchesSinceShow.erase(seen);
        }
    }
}

// Read again before every use: a resized window or a turned phone changes it mid-round.
void Wykopywanie::readScreenSize() {
    engine::ScreenSize screen = engine().screenSize();
    Screenwidth = std::int16_t(screen.width);
    Screenheight = std::int16_t(screen.height);
}

// The shovel stands a little right of and above the finger, at its own depth.
void Wykopywanie::followFinger() {
    engine::Camera* camera = engine::Camera::main(*scene());
    if (!camera) return;
    readScreenSize();
    engine::Vector2 finger = input().touch(0).position;
    // Whole-number division: on a 1920 x 1080 screen the shovel stands 64 pixels right of the
    // finger and 135 above it.
    engine::Vector2 pixel{finger.x + float(Screenwidth / 30), finger.y + float(Screenheight / 8)};
    Vector3 world = camera->screenToWorld(pixel, engine().screenSize(), mode() + 10.0f);
    transform().setPosition(world);
    if (GameObject* k = kamera.get()) {
        Vector3 e = k->transform().eulerAngles();
        transform().setEulerAngles({e.x, e.y, e.z - 90.0f});
    }
}

void Wykopywanie::LiczenieCzasu() {
    if (!mode::timeRuns(mode())) return;
    if (LicznikCzasu >= 0.1f) {
        // The last step may go below zero: 0.15 s left and a frame of 0.25 s give -0.1, shown as
        // "0:00". The next frame then takes the branch below.
        LicznikCzasu -= engine::Time::delta();
        setLabel(Czas.get(), CzasText + clockText(LicznikCzasu));
        return;
    }
    // A dig under way finishes first: its find joins the inventory, then the round ends with it.
    if (liczenieWykonane || PokazywanieZajete) return;
    // Set before the round is ended: it stops later frames from ending it again and adding the
    // finds twice, and it stops ZapiszStanGry from writing the round back after it is erased.
    liczenieWykonane = true;
    settings().setInt(kPunkty, Punkty);
    KoniecGry();
}

// Runs after the frame's updates, so the minimap figure follows the place the detector has reached
// in this frame. Its own depth is kept.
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
        // One tick a second. A count of 3 takes three ticks to reach 0 and the fourth clears the
        // label, so the text stays between 3 and 4 seconds, depending on when in the tick it was
        // set.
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

// Unlike the points caption, this one is not drawn at once; it shows with the next step of the
// clock.
void Wykopywanie::UstawJezykMessage2(std::string Tekst) { CzasText = Tekst + " "; }

void Wykopywanie::showPoints() { setLabel(Text.get(), PunktyText + std::to_string(Punkty)); }

void Wykopywanie::PrzelaczLopate() {
    float m = mode();
    if (m != mode::kSearching && m != mode::kShovel) return;
    // The switch works by changing the sign, so the searching and shovel modes must stay opposite
    // numbers. In any other mode the button does nothing.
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
    // The map needs both the player's setting and a fitting mode, so it goes away with the shovel
    // in hand and during the exit question.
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
    // The place is local to the parent of the marks, which is why the field point is converted
    // first.
    sendMessage(*map, names::kWklejZnaczekPrzedmiotu, Vector3{at.x, at.y, -2});
}

// ---- exit question, pause, quit ----

void Wykopywanie::WyjdzDoMenuZapytanie() {
    GameObject* detector = Wykrywacz.get();
    if (!Wpotwierdzenie) {
        // The movement lock and the detector's pose are remembered before they are overwritten;
        // the other branch puts them back. Opening the question a second time without closing it
        // would lose them, which the flag prevents.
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
            detector->transform().setPosition(kDetectorAwayPlace);
        }
        setHiddenObjects(false);
        if (GameObject* panel = ExitPanel.get()) panel->setActive(true);
    } else {
        if (GameObject* panel = ExitPanel.get()) panel->setActive(false);
        TekstGUI::blokadaRuchu = ostUstBlokRuch.value_or(false);
        if (detector) {
            detector->transform().setPosition(PierwotnaPozycjaWykrywaczaEXIT);
            detector->transform().setRotation(PierwotnaRotacjaWykrywaczaEXIT);
        }
        // The game goes back to searching, also when the question was opened with the shovel in
        // hand; the refresh at the end then shows the detector again.
        setMode(mode::kSearching);
        setHiddenObjects(true);
        TekstGUI::graZatrzymana = false;
    }
    // The flag is turned only after the detector has been moved. While it is true, saving takes
    // the detector's pose from the remembered fields, so the flag and the parked pose must change
    // together.
    Wpotwierdzenie = !Wpotwierdzenie;
    AktualizujWidocznoscWykrywacza();
    AktualizujWidocznoscMinimapki();
}

// "Save game and return to menu": the round as it is left, holes filled since the last dig and
// the time spent since included, so it goes on from there.
void Wykopywanie::WyjdzDoMenu() {
    ZapiszStanGry();
    // Still needed after the line above, which writes nothing once the round has ended.
    settings().save();
    engine().loadScene(kMenuScene);
}

void Wykopywanie::AkcjaDlaHomeButtonPauza() {
    float m = mode();
    // Saved before the pause screen is started, so the poses are taken as they stand at that
    // moment. During a dig, or in a mode other than searching or shovel, the round is saved but no
    // screen opens.
    if (m != mode::kRoundOver) ZapiszStanGry();
    if ((m == mode::kSearching || m == mode::kShovel) && !PokazywanieZajete) {
        startRoutine(WyswietlPrzedmioty(false));
        AktualizujWidocznoscMinimapki();
    }
}

void Wykopywanie::AkcjaDlaHomeButtonPowrot() {}

void Wykopywanie::onAppQuit() { AkcjaDlaHomeButtonPauza(); }

// ---- the end of the round ----

void Wykopywanie::KoniecGry() {
    startRoutine(WyswietlPrzedmioty(true));
    settings().setString(kZmniejszBaterie, "T");
    // The merge uses the lists in memory, so erasing the records afterwards loses no finds.
    // Without the erasure the finished round could be continued and its finds counted again.
    RoundStore::mergeIntoMenu(*this);
    UsunStanGry();
    settings().save();
}

void Wykopywanie::ZakonczKoniecGry() { engine().loadScene(kGameOverScene); }

// ---- digging ----

void Wykopywanie::onTriggerEnter(engine::Collider& other) { startRoutine(digUp(other.gameObject())); }

// The object is passed as an ObjectRef and not as a plain reference, because the routine runs on
// after the trigger call and the object may be gone by then.
engine::Routine Wykopywanie::digUp(engine::ObjectRef o) { return DigSequence::run(*this, std::move(o)); }

// ---- holes ----

void Wykopywanie::ZakopanoZiemie(std::string n) { startRoutine(fillHole(std::move(n))); }

engine::Routine Wykopywanie::fillHole(std::string n) {
    Punkty = addedPoints(Punkty, 20);
    showPoints();
    // The name is the hole's index as text: "7" marks `holes[7]` as filled. An index outside the
    // list marks nothing, but the 20 points have been added by then.
    int index = std::int16_t(std::atoi(n.c_str()));
    if (index >= 0 && std::size_t(index) < holes.size()) holes[std::size_t(index)].filled = true;
    auto* sound = gameObject().getComponent<engine::AudioSource>();
    if (!sound) co_return;
    sound->setVolume(0.4f);
    sound->play();
    co_await engine::Wait{0.4f};
    // The sound source is looked up again, since it may have been removed during the wait. The
    // volume goes back to full because the same source is not only for this quieter sound.
    if ((sound = gameObject().getComponent<engine::AudioSource>())) sound->setVolume(1.0f);
}

// ---- the inventory and pause screen ----

void Wykopywanie::WYSWIETL() { startRoutine(WyswietlPrzedmioty(false)); }

engine::Routine Wykopywanie::WyswietlPrzedmioty(bool koniec) { return InventoryScreen::toggle(*this, koniec); }

// ---- the saved round ----

// A round that has ended is not saved again: its finds are in the menu inventory already, and
// its end-of-round screen may still be being laid out when the app is paused.
void Wykopywanie::ZapiszStanGry() {
    if (!liczenieWykonane) RoundStore::save(*this);
}

// Replaces the finds and holes in memory, so it belongs at the start of the round, before anything
// has been dug.
void Wykopywanie::WczytajStanGry() { RoundStore::restore(*this); }

void Wykopywanie::UsunStanGry() { RoundStore::erase(*this); }

}  // namespace zorvik

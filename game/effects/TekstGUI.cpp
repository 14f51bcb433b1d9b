/*
 * Runs one coroutine from start to end that puts texts on the camera one after another and,
 * between them, polls the class-wide flags and the camera's position. The hints are copies of
 * templates, handed to fade routines that run beside the main one and look their object up again
 * after each wait, so a copy destroyed early just ends its fade. Each copy also goes into a list
 * that the after-update step uses to hide and show them with the round's state. The same step
 * writes the recorded detector pose back while the lock is on.
 */
#include "game/effects/TekstGUI.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/effects/TextAlpha.hpp"
#include "game/effects/TutorialNames.hpp"
#include "game/movement/MovementNames.hpp"
#include "game/shared/RoundMode.hpp"
#include "game/storage/StoredFlags.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

using engine::GameObject;
using engine::ObjectRef;
using engine::Quaternion;
using engine::Vector3;
using engine::Wait;

namespace {

constexpr int kFadeSteps = 51;
// 51 steps of 1/51, about 0.0196 each, add up to a full change of 1; at 60 frames a second a fade
// takes about 0.85 s.
constexpr float kFadePerStep = 1.0f / kFadeSteps;
// A step wait below a frame lasts a frame: 0.01 and 0.005 both fade one step a frame.
constexpr float kSlowStep = 0.01f, kQuickStep = 0.005f;
constexpr float kWelcomeHold = 1.2f, kClosingHold = 6.5f, kCopyLinger = 0.05f;
constexpr float kBeforeMoveHint = 0.4f, kIconsSettle = 0.555f, kMoveCheck = 0.25f, kAfterMove = 1.5f;
constexpr float kAfterMoveHint = 0.15f, kAfterIcons = 1.5f, kSearchHintLife = 9.0f, kFlagCheck = 0.005f;
constexpr float kAfterFind = 0.15f, kAfterDig = 0.2f;
// The platform's vector equality.
constexpr float kSamePlace = 1e-10f;

// No root is taken, so a limit compared with the result is squared too: kSamePlace, 1e-10, stands
// for a distance of 1e-5.
float squaredDistance(Vector3 a, Vector3 b) {
    Vector3 d{a.x - b.x, a.y - b.y, a.z - b.z};
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void TekstGUI::start() { startRoutine(Samouczek()); }

void TekstGUI::lateUpdate() {
    // Comes before the early return, because the texts follow the pause whether or not the
    // detector is pinned.
    hideTextsWhilePaused();
    if (!blokadaRuchu || !poseRecorded) return;
    if (GameObject* detector = wykrywacz.get()) {
        detector->transform().setPosition(lastPos);
        detector->transform().setRotation(lastRot);
    }
}

void TekstGUI::attachToCamera(GameObject& object) {
    if (!Kamera) return;
    object.transform().setParent(&Kamera->transform(), true);
    // Set after the parenting, since a local rotation is measured against the parent.
    object.transform().setLocalRotation(Quaternion::identity());
}

ObjectRef TekstGUI::pasteAtCamera(const GameObject& original) {
    Vector3 camera = Kamera ? Kamera->transform().position() : Vector3{};
    ObjectRef pasted = instantiate(original, {camera.x, camera.y, 0}, Quaternion::identity());
    // Only copies in this list are hidden by hideTextsWhilePaused; one made elsewhere would stay
    // visible over the pause screens.
    pasted_.push_back(pasted);
    return pasted;
}

// The exit question is asked over the round, and the pause and end screens cover it: the
// tutorial's texts wait hidden until the field is back.
void TekstGUI::hideTextsWhilePaused() {
    // Destroyed copies drop out first, so the loop below can dereference every entry.
    std::erase_if(pasted_, [](const ObjectRef& r) { return !r; });
    const bool hidden = graZatrzymana || modeIs(mode::kInventory, mode::kRoundOver);
    for (const ObjectRef& r : pasted_)
        if (r->activeSelf() == hidden) r->setActive(!hidden);
}

engine::Routine TekstGUI::AnimacjaPokazaniaTekstu(ObjectRef object, float SzybkoscAnimacji) {
    // An empty reference ends the routine at once, which is how a hint without a template is
    // passed over.
    if (!object) co_return;
    attachToCamera(*object.get());
    for (int i = 0; i < kFadeSteps; ++i) {
        GameObject* o = object.get();
        if (!o) co_return;
        // The change is added to the alpha the copy already has, so the template's own alpha
        // decides where the fade begins.
        addToAlpha(*o, kFadePerStep);
        co_await Wait{SzybkoscAnimacji};
    }
}

engine::Routine TekstGUI::AnimacjaZniknieciaTekstu(ObjectRef object, float SzybkoscAnimacji, float opoznienie) {
    co_await Wait{opoznienie};
    for (int i = 0; i < kFadeSteps; ++i) {
        GameObject* o = object.get();
        if (!o) co_return;
        addToAlpha(*o, -kFadePerStep);
        co_await Wait{SzybkoscAnimacji};
    }
    if (GameObject* o = object.get()) destroy(*o);
}

// A picture appears at once and is destroyed after czasWklejenia; a text fades in before that time
// and out after it. With the welcome's 1.2 s hold at 60 frames a second that makes about 0.85 +
// 1.2 + 0.85 + 0.05 = 2.95 s.
engine::Routine TekstGUI::WklejObjektNaCzas(bool tekst, const GameObject* objekt, float czasWklejenia,
                                            float SzybkoscEfektu) {
    if (!objekt) co_return;
    ObjectRef copy = pasteAtCamera(*objekt);
    attachToCamera(*copy.get());
    if (!tekst) {
        co_await Wait{czasWklejenia};
        if (GameObject* o = copy.get()) destroy(*o);
        co_return;
    }
    for (int i = 0; i < kFadeSteps && copy; ++i) {
        Vector3 camera = Kamera ? Kamera->transform().position() : Vector3{};
        // Centred on the camera again at each fade-in step, keeping the copy's own z.
        copy->transform().setPosition({camera.x, camera.y, copy->transform().position().z});
        addToAlpha(*copy.get(), kFadePerStep);
        co_await Wait{SzybkoscEfektu};
    }
    co_await Wait{czasWklejenia};
    for (int i = 0; i < kFadeSteps && copy; ++i) {
        addToAlpha(*copy.get(), -kFadePerStep);
        co_await Wait{SzybkoscEfektu};
    }
    co_await Wait{kCopyLinger};
    if (GameObject* o = copy.get()) destroy(*o);
}

void TekstGUI::letShovelButtonWork(bool usable) {
    if (GameObject* button = shovelButton.get())
        if (auto* b = button->getComponent<engine::UiButton>()) b->interactable = usable;
}

// Without a shovel there is no mode to read and the field counts as not in play, so the tutorial
// stays at its move check.
bool TekstGUI::inPlay() const {
    const GameObject* shovel = lopata.get();
    return !graZatrzymana && shovel && mode::timeRuns(mode::of(*shovel));
}

bool TekstGUI::movedSinceLastPos() const {
    // The exit question and the pause screen carry the detector, and the view with it, away and
    // back: only a move while the field is in play counts.
    if (!inPlay() || !Kamera) return false;
    // Meaningful only until the first find: after that lastPos holds the detector's position, not
    // the camera's.
    return squaredDistance(Kamera->transform().position(), lastPos) >= kSamePlace;
}

bool TekstGUI::modeIs(float a, float b) const {
    const GameObject* shovel = lopata.get();
    return shovel && (mode::of(*shovel) == a || mode::of(*shovel) == b);
}

engine::Routine TekstGUI::Samouczek() {
    // These flags outlive a scene, so they are cleared before the early return, for rounds without
    // a tutorial too.
    graZatrzymana = false;
    wykopanyPrzedmiot = false;
    Kamera = gameObject();
    if (settings().getString(kPowitanie) == kYes) co_return;
    // Stored at once: a tutorial left half-way is not shown again.
    settings().setString(kPowitanie, std::string(kYes));
    shovelButton = find(movement::kShovelButton);
    letShovelButtonWork(false);
    // Awaited, so the next hint starts after the welcome is gone; the hints below use startRoutine
    // and fade while this routine goes on.
    co_await WklejObjektNaCzas(true, PowitanieText, kWelcomeHold, kSlowStep);
    co_await Wait{kBeforeMoveHint};

    ObjectRef moveHint, icons;
    if (SterowanieText1) moveHint = pasteAtCamera(*SterowanieText1);
    startRoutine(AnimacjaPokazaniaTekstu(moveHint, kQuickStep));
    if (SterowanieIkonki1) icons = pasteAtCamera(*SterowanieIkonki1);
    startRoutine(AnimacjaPokazaniaTekstu(icons, kQuickStep));
    co_await Wait{kIconsSettle};
    // Taken with the field in play: a screen up now carries the view away and back.
    while (!inPlay()) co_await Wait{kMoveCheck};
    lastPos = Kamera ? Kamera->transform().position() : Vector3{};
    while (!movedSinceLastPos()) co_await Wait{kMoveCheck};
    co_await Wait{kAfterMove};
    startRoutine(AnimacjaZniknieciaTekstu(moveHint, kQuickStep, 0));
    co_await Wait{kAfterMoveHint};
    // The marks vanish without a fade, 0.15 s after the text beside them starts to go.
    if (GameObject* o = icons.get()) destroy(*o);
    co_await Wait{kAfterIcons};

    ObjectRef searchHint;
    if (SterowanieText2) searchHint = pasteAtCamera(*SterowanieText2);
    startRoutine(AnimacjaPokazaniaTekstu(searchHint, kQuickStep));
    // Cleared just before the wait, so a detection made during the earlier steps does not end it.
    wykrytyPrzedmiot = false;
    // Gone after a while even if nothing is found.
    startRoutine(AnimacjaZniknieciaTekstu(searchHint, kQuickStep, kSearchHintLife));
    while (!wykrytyPrzedmiot) co_await Wait{kFlagCheck};
    // The delayed fade started above may still be pending or running. Whichever finishes first
    // destroys the hint, and the other stops at its next lookup.
    startRoutine(AnimacjaZniknieciaTekstu(searchHint, kQuickStep, 0));
    // The pose is stored before the lock is set, because lateUpdate writes it back as soon as both
    // flags are true.
    if (GameObject* detector = wykrywacz.get()) {
        lastPos = detector->transform().position();
        lastRot = detector->transform().rotation();
        poseRecorded = true;
    }
    blokadaRuchu = true;
    letShovelButtonWork(true);
    co_await Wait{kAfterFind};

    ObjectRef findHint;
    if (SterowanieText3) findHint = pasteAtCamera(*SterowanieText3);
    startRoutine(AnimacjaPokazaniaTekstu(findHint, kQuickStep));
    while (!wykopanyPrzedmiot) co_await Wait{kFlagCheck};
    blokadaRuchu = false;
    startRoutine(AnimacjaZniknieciaTekstu(findHint, kQuickStep, 0));
    co_await Wait{kAfterDig};

    // The closing text waits until the find's show is over and the round is in play again.
    while (!modeIs(mode::kSearching, mode::kShovel)) co_await Wait{kFlagCheck};
    co_await WklejObjektNaCzas(true, OstatniText, kClosingHold, kSlowStep);
    engine::Log::info(tutorial::kEndLine);
}

}  // namespace zorvik

/*
 * Runs one scene at a time in frames made of an update and a draw. An update feeds the platform's
 * events to the scene, lets widgets take touches before shapes, then runs behaviours and routines.
 * loadScene only records a name and a due time; the last step of an update acts on them, so the
 * steps before it all work on the same scene. startWith skips that wait and replaces the scene at
 * once.
 */
#include "engine/runtime/Engine.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/runtime/PressDispatcher.hpp"
#include "engine/runtime/UiEvents.hpp"
#include "engine/services/Http.hpp"
#include "engine/services/Services.hpp"

namespace engine {

Engine::Engine(Platform& platform, StoredSettings& settings, Resources& resources, EngineOptions options)
    : platform_(platform),
      settings_(settings),
      resources_(resources),
      options_(options),
      input_(std::make_unique<Input>()),
      renderer_(std::make_unique<Renderer>(platform.renderDevice())),
      ui_(std::make_unique<UiEvents>()),
      presses_(std::make_unique<PressDispatcher>()) {
    Time::reset();
}

Engine::~Engine() {
    // Behaviours stop their routines while the scheduler still exists.
    scene_.reset();
}

void Engine::registerScene(std::string name, SceneBuilder build) { builders_[std::move(name)] = std::move(build); }

bool Engine::hasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

bool Engine::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        Log::error("Scene \"" + std::string(name) + "\" does not exist; not loaded");
        return false;
    }
    pendingScene_ = std::string(name);
    // Due at once, so the update in progress makes the change at its end. There is one pending
    // slot: a later request overwrites an earlier one.
    pendingAt_ = Time::time();
    return true;
}

bool Engine::loadSceneInBackground(std::string_view name) {
    if (!loadScene(name)) return false;
    // Overrides the time loadScene has just set. With the default delay of 0.5, a request at time
    // 10 is due from 10.5.
    pendingAt_ = Time::time() + options_.backgroundLoadDelay;
    return true;
}

bool Engine::startWith(std::string_view name) {
    if (!hasScene(name)) {
        Log::error("Scene \"" + std::string(name) + "\" does not exist; not loaded");
        return false;
    }
    // A change the old scene asked for does not outlive it.
    pendingScene_.clear();
    replaceScene(std::string(name));
    return true;
}

void Engine::keepAcrossScenes(GameObject& object) {
    // Climbs to the topmost parent, so the whole tree around the object is kept. The root is
    // stored by id, and once only, however often it is asked for.
    GameObject* root = &object;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    if (std::find(survivors_.begin(), survivors_.end(), root->id()) == survivors_.end())
        survivors_.push_back(root->id());
}

void Engine::replaceScene(const std::string& name) {
    auto next = std::make_unique<Scene>(name, *this);
    Scene& s = *next;
    s.beginBuild();
    // Survivors move while both scenes exist, so their parts can leave the old one.
    if (scene_) s.adopt(scene_->release(survivors_), *scene_);
    // The old scene is destroyed here, after its survivors have left and before the builder runs,
    // so the builder already gets the new scene from scene(). Both callers depend on hasScene
    // having accepted the name, because at() throws for an unknown one.
    scene_ = std::move(next);
    builders_.at(name)(s);
    s.endBuild();
    Log::info("Scene \"" + name + "\" loaded");
}

void Engine::deliverAppEvents(const PlatformEvents& events) {
    // A behaviour created this frame starts first, so it never saves before it has restored.
    if (events.pause || events.resume || events.quit) scene_->runStarts();
    if (events.pause) scene_->forEachLiveBehaviour([](Behaviour& b) { b.onAppPause(true); });
    if (events.resume) scene_->forEachLiveBehaviour([](Behaviour& b) { b.onAppPause(false); });
    if (events.quit) requestQuit();
}

void Engine::requestQuit() {
    if (quitRequested_) return;
    // Set before the behaviours are told, so one that calls requestQuit from onAppQuit returns at
    // the check above instead of starting a second round.
    quitRequested_ = true;
    if (scene_) scene_->forEachLiveBehaviour([](Behaviour& b) { b.onAppQuit(); });
}

void Engine::applySceneChange() {
    // The small slack absorbs rounding in the summed frame times; without it a change due exactly
    // now could slip by a frame.
    if (pendingScene_.empty() || Time::time() + 1e-9 < pendingAt_) return;
    // The name is taken out before the scene is built, so a loadScene made by the builder stays
    // pending for a later update.
    std::string name = std::exchange(pendingScene_, {});
    replaceScene(name);
}

void Engine::step() {
    update();
    draw();
}

void Engine::update() {
    if (!scene_) return;
    Time::advance(platform_.frameDelta());
    routines_.setClock(Time::time(), Time::frameCount());

    PlatformEvents events = platform_.poll();
    platform_.services().http().poll();
    input_->beginFrame(events, platform_.screenSize());
    deliverAppEvents(events);

    Scene& s = *scene_;
    s.runStarts();
    PhysicsWorld::of(s).step(s);
    // Comes before the updates, so a back press that closed a list is taken before behaviours run.
    if (input_->backKeyDown() && ui_->closeOpenList()) input_->takeBackKey();
    // Widgets go first: the fingers they return are the ones the shapes behind them must ignore.
    std::vector<int> consumed = ui_->dispatch(s, *input_, platform_.renderDevice());
    presses_->dispatch(s, *input_, consumed);
    s.runUpdates();
    routines_.resumeDue();
    s.runLateUpdates();
    s.flushDestroyed();
    // Comes before the scene change, so a field's area is looked up in the scene that still holds
    // it.
    tellTyping();
    applySceneChange();
}

// Only on a change, so a field's area is looked up once per focus, not every frame.
void Engine::tellTyping() {
    const bool typing = ui_->wantsText();
    if (typing == typing_) return;
    typing_ = typing;
    platform_.textInput(typing ? ui_->typingArea(*scene_, platform_.screenSize(), platform_.renderDevice())
                               : std::nullopt);
}

void Engine::draw(bool seen) {
    if (!scene_) return;
    // A capture the game asked for needs its frame drawn, seen or not.
    const bool asked = std::exchange(drawWanted_, false) || platform_.services().capture().pending();
    if (seen || asked) {
        renderer_->draw(*scene_, platform_.screenSize());
        platform_.present();
    } else {
        platform_.renderDevice().skipFrame();
    }
    // Runs for skipped frames too, so routines awaiting the end of a frame go on when nothing is
    // drawn.
    routines_.resumeEndOfFrame();
}

}  // namespace engine

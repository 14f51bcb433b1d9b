/*
 * Turns a component's life-cycle calls into the hooks that behaviours override, and passes their
 * helper calls on to the scene and its engine. Most helpers use the scene unchecked, so they may
 * be called only on an object that is in one; the routine calls check for it themselves.
 */
#include "engine/core/Behaviour.hpp"

#include "engine/core/EngineContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

// Static because the caller gets a reference; behaviours without receivers share this one empty
// table.
const MessageTable& Behaviour::messages() const {
    static const MessageTable none;
    return none;
}

void Behaviour::onCreate() {
    if (awoken_) return;
    // Set before awake() runs, so a creation call repeated from inside it does nothing.
    awoken_ = true;
    awake();
}

void Behaviour::onLiveChanged(bool live) {
    if (live) {
        onEnable();
        return;
    }
    // Routines end before onDisable() runs, and enabling again does not restart them here;
    // onEnable() is the place to start them anew.
    stopAllRoutines();
    onDisable();
}

void Behaviour::onDestroyed() { onDestroy(); }

EngineContext& Behaviour::engine() const { return scene()->engine(); }
Input& Behaviour::input() const { return engine().input(); }
StoredSettings& Behaviour::settings() const { return engine().settings(); }
Resources& Behaviour::resources() const { return engine().resources(); }

RoutineId Behaviour::startRoutine(Routine routine) {
    // Only a behaviour that is live, or becoming live (its creation call), runs routines.
    GameObject& o = gameObject();
    // Tested piece by piece because isActiveAndEnabled() turns true only in refreshLive(), which
    // needs creation to be marked first. A refused routine is dropped and the returned id is a
    // default one.
    if (!enabled() || removed() || !scene() || o.destroyed() || !o.activeInHierarchy()) return {};
    return engine().routines().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) {
    if (scene()) engine().routines().stop(id);
}

void Behaviour::stopAllRoutines() {
    if (scene()) engine().routines().stopAll(*this);
}

void Behaviour::sendMessage(GameObject& target, std::string_view name, MessageArg arg) const {
    scene()->sendMessage(target, name, arg);
}

GameObject* Behaviour::find(std::string_view name) const { return scene()->find(name); }
GameObject* Behaviour::findWithTag(std::string_view tag) const { return scene()->findWithTag(tag); }
std::vector<GameObject*> Behaviour::findAllWithTag(std::string_view tag) const { return scene()->findAllWithTag(tag); }

GameObject& Behaviour::instantiate(const GameObject& original, Vector3 position, Quaternion rotation) const {
    return scene()->instantiate(original, position, rotation);
}

GameObject& Behaviour::instantiate(const GameObject& original) const { return scene()->instantiate(original); }

void Behaviour::destroy(GameObject& object) const { scene()->destroy(object); }

}  // namespace engine

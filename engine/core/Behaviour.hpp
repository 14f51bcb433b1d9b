#pragma once
// Game logic attached to an object. The engine calls the hooks below at fixed points of the frame.
#include <string_view>
#include <type_traits>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Message.hpp"
#include "engine/core/Routine.hpp"

namespace engine {

class Collider;
class EngineContext;
class GameObject;
class Input;
class Resources;
class StoredSettings;

// Which per-frame hooks a behaviour class has of its own: the scene runs only those, so a frame
// costs nothing for the many behaviours that only answer messages or contacts.
struct FrameHooks {
    bool start = true;
    bool update = true;
    bool lateUpdate = true;
};

class Behaviour : public Component {
public:
    // Creation: when the object joins a live scene (for scene objects, once the scene is built).
    virtual void awake() {}
    // Scene start: before the first frame update; may start a routine for stepped work.
    virtual void start() {}
    virtual void update() {}
    // After every frame update and routine of the frame: behaviours of a smaller order first, ties
    // in creation order, so that an order fixed by the game holds whatever order objects were made in.
    // The order is a class's constant: the scene reads it only when its contents change.
    virtual void lateUpdate() {}
    virtual int lateUpdateOrder() const { return 0; }
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // This object's trigger shape began to overlap `other`.
    virtual void onTriggerEnter(Collider& other) { (void)other; }
    // A touch began over this object's shape, is held, ended.
    virtual void onPressDown() {}
    virtual void onPressHold() {}
    virtual void onPressUp() {}
    virtual void onAppPause(bool paused) { (void)paused; }
    virtual void onAppQuit() {}

    // The receivers of messages by name; none unless a behaviour lists its own.
    virtual const MessageTable& messages() const;

    bool started() const { return started_; }
    virtual FrameHooks frameHooks() const { return {}; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

    // Helpers for behaviours; they reach the engine that runs this behaviour's scene.
    EngineContext& engine() const;
    Input& input() const;
    StoredSettings& settings() const;
    Resources& resources() const;

    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Messages by name to every live behaviour of `target`; an error in the log when none receives it.
    void sendMessage(GameObject& target, std::string_view name, MessageArg arg = {}) const;
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    GameObject& instantiate(const GameObject& original, Vector3 position, Quaternion rotation) const;
    GameObject& instantiate(const GameObject& original) const;
    void destroy(GameObject& object) const;

private:
    friend class Scene;
    void onCreate() override;
    void onLiveChanged(bool live) override;
    void onDestroyed() override;

    bool awoken_ = false;
    bool started_ = false;
};

// Gives a behaviour class its clone by copy, and tells the scene which frame hooks it overrides
// (they must be public). A behaviour class derives from this directly, never from another behaviour.
template <class Derived>
class BehaviourOf : public ComponentOf<Derived, Behaviour> {
public:
    using ComponentOf<Derived, Behaviour>::ComponentOf;
    FrameHooks frameHooks() const final {
        using Hook = void (Behaviour::*)();
        return {.start = !std::is_same_v<decltype(&Derived::start), Hook>,
                .update = !std::is_same_v<decltype(&Derived::update), Hook>,
                .lateUpdate = !std::is_same_v<decltype(&Derived::lateUpdate), Hook>};
    }
};

}  // namespace engine

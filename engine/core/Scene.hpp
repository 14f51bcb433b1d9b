#pragma once
// One loaded scene: its objects in creation order, deferred destroys, and the per-scene parts of
// the modules above core (the physics world).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Message.hpp"

namespace engine {

class EngineContext;

// A clone is named after its original with this added.
inline constexpr std::string_view kCloneSuffix = "(Clone)";

// State a module keeps per scene; made on first use, dropped after the scene's objects.
class ScenePart {
public:
    virtual ~ScenePart() = default;
};

class Scene {
public:
    Scene(std::string name, EngineContext& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    EngineContext& engine() const { return *engine_; }
    // The scene's part of type T (a ScenePart that can be made without arguments).
    template <class T>
    T& part() const;

    // A new object; with a parent it is placed under it at the parent's origin.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A copy of `original` (a scene object or a template) with its children and components,
    // named original's name + "(Clone)", at the given world pose (or the original's own).
    GameObject& instantiate(const GameObject& original, Vector3 position, Quaternion rotation);
    GameObject& instantiate(const GameObject& original);
    // Takes effect at the end of the frame; the object and its children stop taking part at once.
    void destroy(GameObject& object);

    // Only active objects, in creation order.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // Every object, active or not, in creation order.
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
    // Every component of type T, live or not (removed ones left out), in creation order. The list
    // is kept until objects or components come or go, so asking for it every frame costs a look-up.
    template <class T>
    const std::vector<T*>& componentsOf() const;

    // Messages by name; returns how many behaviours received it. None logs an error.
    int sendMessage(GameObject& target, std::string_view name, const MessageArg& arg = {}) const;

    // Scene building: creation calls wait until the builder is done, then run in creation order.
    void beginBuild() { building_ = true; }
    void endBuild();
    bool building() const { return building_; }

    // Frame steps driven by the engine.
    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void flushDestroyed();
    // Calls f on every live behaviour in creation order (a snapshot: f may change the scene).
    template <class F>
    void forEachLiveBehaviour(F&& f) const;

    // Objects that survive a scene change move from one scene to the next, children included.
    void adopt(std::vector<std::shared_ptr<GameObject>> objects, Scene& from);
    std::vector<std::shared_ptr<GameObject>> release(const std::vector<std::uint64_t>& rootIds);

private:
    friend class GameObject;
    void componentAdded(GameObject& object, Component& component);
    void componentRemoved(GameObject& object);
    bool creationHeld() const { return building_ || cloning_ > 0; }
    GameObject& addObject(std::shared_ptr<GameObject> object);
    GameObject& cloneTree(const GameObject& original, Transform* parent);
    void markDestroyed(GameObject& object);
    void eraseObject(GameObject& object);
    // Objects or components came or went: the lists of componentsOf are out of date.
    void contentsChanged();

    // The behaviours each frame step calls, kept until the scene's contents change: those not
    // started yet, those with a frame update, those with an after-update call (in its order).
    struct FrameLists {
        std::uint64_t stamp = 0;
        std::vector<Behaviour*> unstarted;
        std::vector<Behaviour*> updating;
        std::vector<Behaviour*> lateUpdating;
    };
    FrameLists& frameLists();

    template <class T>
    struct ComponentList {
        std::uint64_t stamp = 0;
        std::vector<T*> items;
    };

    std::string name_;
    EngineContext* engine_;
    mutable std::map<std::type_index, std::unique_ptr<ScenePart>> parts_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<std::shared_ptr<GameObject>> pendingDestroy_;
    bool building_ = false;
    int cloning_ = 0;
    bool componentsRemoved_ = false;  // since the last purge
    FrameLists frameLists_;
    std::uint64_t contentsStamp_ = 0;  // unique among all scenes, renewed at every change of contents
    mutable std::unordered_map<std::type_index, std::shared_ptr<void>> componentLists_;
};

template <class T>
T& Scene::part() const {
    std::unique_ptr<ScenePart>& p = parts_[std::type_index(typeid(T))];
    if (!p) p = std::make_unique<T>();
    return static_cast<T&>(*p);
}

template <class T>
const std::vector<T*>& Scene::componentsOf() const {
    std::shared_ptr<void>& slot = componentLists_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<ComponentList<T>>();
    auto& list = *static_cast<ComponentList<T>*>(slot.get());
    if (list.stamp != contentsStamp_) {
        list.items.clear();
        for (const auto& o : objects_)
            for (const auto& c : o->components())
                if (!c->removed())
                    if (auto* t = dynamic_cast<T*>(c.get())) list.items.push_back(t);
        list.stamp = contentsStamp_;
    }
    return list.items;
}

template <class F>
void Scene::forEachLiveBehaviour(F&& f) const {
    std::vector<Behaviour*> snapshot = componentsOf<Behaviour>();
    for (Behaviour* b : snapshot)
        if (b->isActiveAndEnabled()) f(*b);
}

}  // namespace engine

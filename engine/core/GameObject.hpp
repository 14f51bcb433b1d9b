#pragma once
// A scene object: name, tag, active flag, transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class Scene;

// The tag of an object that was given none.
inline constexpr std::string_view kUntagged = "Untagged";

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    // Destroyed objects wait for the end of the frame; they no longer take part meanwhile.
    bool destroyed() const { return destroyed_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    // The first live-or-not component of type T that has not been removed.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (!c->removed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->removed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Removes a component at the end of the frame; it takes no part from now on.
    void removeComponent(Component& component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    void hierarchyChanged();
    void poseChanged();
    void refreshLive();
    // True when a removed component was let go.
    bool purgeRemoved();

    std::uint64_t id_;
    std::string name_;
    std::string tag_{kUntagged};
    bool active_ = true;
    bool destroyed_ = false;
    Scene* scene_ = nullptr;
    // Components that want to hear of pose changes; none for most objects.
    int poseWatchers_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// A reference to an object that can be checked: it reads as null once the object is destroyed.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* o) : ref_(o ? o->weak_from_this() : std::weak_ptr<GameObject>{}) {}
    ObjectRef(GameObject& o) : ref_(o.weak_from_this()) {}
    GameObject* get() const {
        GameObject* o = ref_.lock().get();
        return o && !o->destroyed() ? o : nullptr;
    }
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<GameObject> ref_;
};

}  // namespace engine

#pragma once
// A part of an object: behaviours and the engine's own parts (sprites, shapes, texts, sounds).
#include <cstdint>
#include <memory>

namespace engine {

class GameObject;
class Transform;
class Scene;

class Component {
public:
    Component();
    virtual ~Component() = default;

    // Unique for the run, a clone's included: a reference can tell this component from a later
    // one made at the same address.
    std::uint64_t serial() const { return serial_; }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // The scene the object lives in; null for templates kept outside any scene.
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active with all its parents.
    bool isActiveAndEnabled() const { return live_; }
    bool removed() const { return removed_; }

    // A copy with the same field values, for clones; it belongs to no object yet.
    virtual std::unique_ptr<Component> clone() const = 0;

protected:
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

    // The component joined a live scene (creation); behaviours run their creation call here.
    virtual void onCreate() {}
    // Became live or stopped being live (object activation, enabling, removal, destruction).
    virtual void onLiveChanged(bool live) { (void)live; }
    // About to be destroyed with its object or removed.
    virtual void onDestroyed() {}
    // The object's world pose may have changed; heard only while watchPose(true) is in force.
    virtual void onPoseChanged() {}
    void watchPose(bool watch);
    // The object survives a scene change and moves from one scene to the next; both still exist.
    virtual void onSceneMoved(Scene& from, Scene& to) {
        (void)from;
        (void)to;
    }

private:
    friend class GameObject;
    friend class Scene;
    void refreshLive();

    std::uint64_t serial_;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool removed_ = false;
    bool watchingPose_ = false;
};

// Gives a component class its clone by copy.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

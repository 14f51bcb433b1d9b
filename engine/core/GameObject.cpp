#include "engine/core/GameObject.hpp"

#include <atomic>

#include "engine/core/Scene.hpp"

namespace engine {
namespace {

std::uint64_t nextObjectId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

GameObject::GameObject(std::string name) : id_(nextObjectId()), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    for (Transform* child : transform_.children_) child->parent_ = nullptr;
    if (transform_.parent_) {
        auto& siblings = transform_.parent_->children_;
        std::erase(siblings, &transform_);
    }
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    hierarchyChanged();
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (scene_) scene_->componentAdded(*this, ref);
}

void GameObject::removeComponent(Component& component) {
    if (component.owner_ != this || component.removed_) return;
    component.removed_ = true;
    component.refreshLive();
    component.onDestroyed();
    if (scene_) scene_->componentRemoved(*this);
}

// Activation or parenting changed: every component below may have become live or stopped.
void GameObject::hierarchyChanged() {
    refreshLive();
    for (Transform* child : transform_.children()) child->gameObject().hierarchyChanged();
}

void GameObject::poseChanged() {
    if (poseWatchers_ == 0) return;
    for (const auto& c : components_)
        if (!c->removed_) c->onPoseChanged();
}

// Components get their creation call once their object is active in a live scene, then go live.
void GameObject::refreshLive() {
    bool canCreate = scene_ && !scene_->creationHeld() && !destroyed_ && activeInHierarchy();
    // Indices: a creation or live-change handler may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (canCreate && !c.created_ && !c.removed_) {
            c.created_ = true;
            c.onCreate();
        }
        c.refreshLive();
    }
}

bool GameObject::purgeRemoved() { return std::erase_if(components_, [](const auto& c) { return c->removed_; }) > 0; }

}  // namespace engine

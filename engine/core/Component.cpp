/*
 * Keeps a component's identity and its live state, calling onLiveChanged() only when that state
 * really flips.
 */
#include "engine/core/Component.hpp"

#include <atomic>

#include "engine/core/GameObject.hpp"

namespace engine {
namespace {

// Starts at 1, which leaves 0 for an empty ComponentRef.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

Component::Component() : serial_(nextSerial()) {}

// Only the enabled flag is copied; owner, creation and live state start afresh.
Component::Component(const Component& other) : serial_(nextSerial()), enabled_(other.enabled_) {}

Transform& Component::transform() const { return owner_->transform(); }

Scene* Component::scene() const { return owner_ ? owner_->scene() : nullptr; }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refreshLive();
}

void Component::watchPose(bool watch) {
    // Ignoring a repeated request keeps the owner's watcher count balanced.
    if (watch == watchingPose_ || !owner_) return;
    watchingPose_ = watch;
    owner_->poseWatchers_ += watch ? 1 : -1;
}

// Live means: created in a live scene, enabled, not removed, on an object active in its hierarchy.
void Component::refreshLive() {
    bool live = created_ && enabled_ && !removed_ && owner_ && !owner_->destroyed() && owner_->activeInHierarchy();
    if (live == live_) return;
    // Stored before the hook, so code run from it already sees the new state.
    live_ = live;
    onLiveChanged(live);
}

}  // namespace engine

/*
 * Owns a scene's objects and carries them through creation, frame calls, messages, destruction and
 * moves to another scene. Changes to objects or components renew a contents stamp, and the lists
 * of behaviours for start, update and late update are rebuilt when that stamp no longer matches.
 * Destroying or removing takes effect on behaviour at once, but the memory is kept until
 * flushDestroyed, so that loops over raw pointers can finish.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// One counter serves all scenes, so a stamp is never handed out twice.
std::uint64_t nextContentsStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Scene::Scene(std::string name, EngineContext& engine)
    : name_(std::move(name)), engine_(&engine), contentsStamp_(nextContentsStamp()) {}

void Scene::contentsChanged() { contentsStamp_ = nextContentsStamp(); }

Scene::~Scene() {
    // Components leave the scene's parts (the physics world) and stop their routines before the
    // parts go.
    for (auto& o : objects_) {
        // Set before refreshLive, which creates nothing on a destroyed object; otherwise a
        // component still waiting for its creation call could get it during teardown.
        o->destroyed_ = true;
        o->refreshLive();
    }
    objects_.clear();
    pendingDestroy_.clear();
}

GameObject& Scene::addObject(std::shared_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
    contentsChanged();
    return *objects_.back();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    GameObject& o = addObject(std::make_shared<GameObject>(std::move(name)));
    if (parent) o.transform().setParent(&parent->transform(), false);
    return o;
}

void Scene::componentAdded(GameObject& object, Component& component) {
    (void)component;
    contentsChanged();
    // While creation is held, the call is left to a later refreshLive, such as the one in endBuild
    // or at the end of instantiate.
    if (!creationHeld()) object.refreshLive();
}

void Scene::componentRemoved(GameObject& object) {
    (void)object;
    // Only a flag: the component stays in its object until flushDestroyed purges it, so pointers
    // to it remain valid for the rest of the frame.
    componentsRemoved_ = true;
    contentsChanged();
}

void Scene::endBuild() {
    building_ = false;
    // Indices: creation calls may add objects, which get their own calls as they are added.
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->refreshLive();
}

// Copies the object, then its children under the copy, appending each to objects_ as it goes.
// Local poses are copied after the parent is set, since they are relative to it. Components
// already removed from the original are not cloned.
GameObject& Scene::cloneTree(const GameObject& original, Transform* parent) {
    GameObject& copy = addObject(std::make_shared<GameObject>(original.name()));
    copy.tag_ = original.tag_;
    copy.active_ = original.active_;
    if (parent) copy.transform().setParent(parent, false);
    const Transform& from = original.transform();
    copy.transform().setLocalPosition(from.localPosition());
    copy.transform().setLocalRotation(from.localRotation());
    copy.transform().setLocalScale(from.localScale());
    for (const auto& c : original.components())
        if (!c->removed()) copy.attach(c->clone());
    for (Transform* child : from.children()) cloneTree(child->gameObject(), &copy.transform());
    return copy;
}

GameObject& Scene::instantiate(const GameObject& original) {
    return instantiate(original, original.transform().position(), original.transform().rotation());
}

GameObject& Scene::instantiate(const GameObject& original, Vector3 position, Quaternion rotation) {
    // The copies lie from this index to the end of objects_, which lets the loop below reach them
    // without walking the tree.
    std::size_t first = objects_.size();
    // Holds creation calls back until the whole tree exists and the root has its name and pose, so
    // onCreate never sees a half-built copy.
    ++cloning_;
    GameObject& root = cloneTree(original, nullptr);
    root.setName(original.name() + std::string(kCloneSuffix));
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    --cloning_;
    // The size is read anew on each turn because creation calls may append objects.
    if (!creationHeld())
        for (std::size_t i = first; i < objects_.size(); ++i) objects_[i]->refreshLive();
    return root;
}

void Scene::markDestroyed(GameObject& object) {
    object.destroyed_ = true;
    object.refreshLive();
    for (Transform* child : object.transform().children()) markDestroyed(child->gameObject());
}

void Scene::destroy(GameObject& object) {
    // Destroying a parent marks its children too, so a later destroy of such a child ends here and
    // is not queued again. In the other order the child is queued first and is detached before its
    // parent is erased.
    if (object.scene_ != this || object.destroyed_) return;
    markDestroyed(object);
    pendingDestroy_.push_back(object.shared_from_this());
}

void Scene::eraseObject(GameObject& object) {
    for (const auto& c : object.components()) c->onDestroyed();
    // Children first; copy the list, erasing changes it.
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) eraseObject(child->gameObject());
    object.transform().setParent(nullptr, false);
    // This may drop the last owner of a child object, so `object` must not be used afterwards; the
    // predicate only compares its address.
    std::erase_if(objects_, [&](const auto& o) { return o.get() == &object; });
}

void Scene::flushDestroyed() {
    // Purging comes before erasing: a removed component had its onDestroyed in removeComponent,
    // and eraseObject would call it a second time if it were still there.
    if (std::exchange(componentsRemoved_, false)) {
        for (auto& o : objects_) o->purgeRemoved();
        contentsChanged();
    }
    if (pendingDestroy_.empty()) return;
    // Taken out of the member first, so that an onDestroyed handler calling destroy adds to a
    // fresh queue for the next flush and does not disturb this loop.
    auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& o : pending) eraseObject(*o);
    contentsChanged();
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

// Returns how many behaviours took the message. An inactive or destroyed target gives 0 and the
// same "no receiver" error as one without a matching name; if the only receivers refuse the
// argument, both errors are logged.
int Scene::sendMessage(GameObject& target, std::string_view name, const MessageArg& arg) const {
    int received = 0;
    if (!target.destroyed() && target.activeInHierarchy()) {
        // A copy: a receiver may add or remove components.
        std::vector<Behaviour*> receivers = target.getComponents<Behaviour>();
        for (Behaviour* b : receivers) {
            const MessageReceiver* r = b->messages().find(name);
            if (!r) continue;
            if ((*r)(*b, arg)) ++received;
            else
                Log::error("Message " + std::string(name) + " to " + target.name() + ": argument " +
                           describeArg(arg) + " does not fit");
        }
    }
    if (received == 0)
        Log::error("Message " + std::string(name) + " has no receiver on " + target.name());
    return received;
}

Scene::FrameLists& Scene::frameLists() {
    FrameLists& lists = frameLists_;
    if (lists.stamp == contentsStamp_) return lists;
    lists.unstarted.clear();
    lists.updating.clear();
    lists.lateUpdating.clear();
    for (Behaviour* b : componentsOf<Behaviour>()) {
        const FrameHooks hooks = b->frameHooks();
        if (!b->started_) lists.unstarted.push_back(b);
        if (hooks.update) lists.updating.push_back(b);
        if (hooks.lateUpdate) lists.lateUpdating.push_back(b);
    }
    // Lower orders run first; equal ones keep the order in which componentsOf gave them, so orders
    // 5, 0, 5 run as second, first, third.
    std::stable_sort(lists.lateUpdating.begin(), lists.lateUpdating.end(),
                     [](const Behaviour* a, const Behaviour* b) { return a->lateUpdateOrder() < b->lateUpdateOrder(); });
    lists.stamp = contentsStamp_;
    return lists;
}

// Repeats until a pass starts nothing new. Behaviours that are inactive now stay in the unstarted
// list and are tried again on a later call.
void Scene::runStarts() {
    // Objects made by start calls start in the same frame, before their first update.
    for (bool again = true; again;) {
        again = false;
        // A copy: a start call may change the scene and so the lists.
        const std::vector<Behaviour*> waiting = frameLists().unstarted;
        for (Behaviour* b : waiting) {
            if (b->started_ || !b->isActiveAndEnabled()) continue;
            // Marked before start() runs, and also when there is no start hook, because updates
            // are given only to started behaviours.
            b->started_ = true;
            again = true;
            if (b->frameHooks().start) b->start();
        }
        // Starting does not renew the stamp, so cached lists would still hold the started ones.
        // The list is fetched again because a start call may have caused a rebuild.
        std::erase_if(frameLists().unstarted, [](const Behaviour* b) { return b->started_; });
    }
}

void Scene::runUpdates() {
    // A copy, as an update may change the scene; behaviours added meanwhile wait for the next
    // call. The started_ test skips one that was switched on after runStarts.
    const std::vector<Behaviour*> updating = frameLists().updating;
    for (Behaviour* b : updating)
        if (b->isActiveAndEnabled() && b->started_) b->update();
}

void Scene::runLateUpdates() {
    const std::vector<Behaviour*> ordered = frameLists().lateUpdating;
    // Each is checked when its turn comes: an earlier one may have switched it off.
    for (Behaviour* b : ordered)
        if (b->isActiveAndEnabled() && b->started_) b->lateUpdate();
}

void Scene::adopt(std::vector<std::shared_ptr<GameObject>> objects, Scene& from) {
    for (auto& o : objects) {
        GameObject& adopted = addObject(std::move(o));
        // addObject has already pointed the object at this scene, and `from` must still be alive,
        // since components are handed both.
        for (const auto& c : adopted.components()) c->onSceneMoved(from, *this);
    }
}

std::vector<std::shared_ptr<GameObject>> Scene::release(const std::vector<std::uint64_t>& rootIds) {
    std::vector<std::shared_ptr<GameObject>> kept;
    auto keep = [&](const std::shared_ptr<GameObject>& o) {
        // An object is kept if it or any ancestor is listed, so whole subtrees go along with their
        // root.
        for (const Transform* t = &o->transform(); t; t = t->parent())
            if (std::find(rootIds.begin(), rootIds.end(), t->gameObject().id()) != rootIds.end()) return true;
        return false;
    };
    for (auto& o : objects_)
        if (!o->destroyed_ && keep(o)) kept.push_back(o);
    // `kept` shares ownership, so the objects survive leaving this list; left in it, they would be
    // marked destroyed with this scene. Until adopt runs, their scene_ still points here.
    std::erase_if(objects_, [&](const auto& o) { return std::find(kept.begin(), kept.end(), o) != kept.end(); });
    contentsChanged();
    return kept;
}

}  // namespace engine

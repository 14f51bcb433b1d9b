/*
 * Turns touches that no widget took into press calls on the behaviours of the shape under them. A
 * touch that begins is cast through the main camera, and the object hit is remembered by finger id
 * in pressed_. Later phases look only at that entry, not at the touch's position, until the touch
 * ends or the object goes away.
 */
#include "engine/runtime/PressDispatcher.hpp"

#include <algorithm>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"

namespace engine {
namespace {

// A copy of the list: a handler may add or remove behaviours, or end the object's part.
template <class Call>
void callBehaviours(GameObject& object, Call call) {
    std::vector<Behaviour*> behaviours = object.getComponents<Behaviour>();
    // The check is made at each turn, so a behaviour switched off by an earlier handler is
    // skipped.
    for (Behaviour* b : behaviours)
        if (b->isActiveAndEnabled()) call(*b);
}

bool stillThere(GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

void PressDispatcher::begin(Scene& scene, const Input& input, int finger, Vector2 pixel) {
    const Camera* camera = Camera::main(scene);
    if (!camera) return;
    // Orthographic and turned only about z: the depth of the point does not change where it lands.
    Vector3 world = camera->screenToWorld(pixel, input.screen(), 0);
    float cameraZ = camera->transform().position().z;
    // The depth range is in world z: a camera at -10 with clips 1 and 100 picks from -9 to 90.
    Collider* hit = PhysicsWorld::of(scene).pick(world.xy(), cameraZ + camera->nearClip, cameraZ + camera->farClip);
    if (!hit) return;
    GameObject& object = hit->gameObject();
    // Remembered even if the object has no behaviours; such a shape still shields those behind it.
    pressed_[finger] = ObjectRef(object);
    callBehaviours(object, [](Behaviour& b) { b.onPressDown(); });
}

void PressDispatcher::dispatch(Scene& scene, const Input& input, const std::vector<int>& consumedFingers) {
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Began) {
            // A finger id may come back for a new touch, so an old entry goes even when the new
            // touch is consumed or hits nothing.
            pressed_.erase(touch.fingerId);
            bool consumed =
                std::find(consumedFingers.begin(), consumedFingers.end(), touch.fingerId) != consumedFingers.end();
            if (!consumed) begin(scene, input, touch.fingerId, touch.position);
            continue;
        }
        auto it = pressed_.find(touch.fingerId);
        if (it == pressed_.end()) continue;
        GameObject* object = it->second.get();
        bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (!stillThere(object)) {
            pressed_.erase(it);
            continue;
        }
        // Erased before the handlers run, as the press is over for them; a canceled touch also
        // ends in onPressUp.
        if (ended) pressed_.erase(it);
        callBehaviours(*object, [&](Behaviour& b) { ended ? b.onPressUp() : b.onPressHold(); });
    }
}

}  // namespace engine

#pragma once
// Puts the support behaviour and the device report on the menu's support and codes panels.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace zorvik::menuscene {

// The panels' controls are found by their names; `support` is the object "WyslijPlik".
void attachSupport(engine::Scene& scene, engine::GameObject& support, engine::GameObject& camera,
                   engine::GameObject& controller);

}  // namespace zorvik::menuscene

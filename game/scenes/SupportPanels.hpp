#pragma once
// The menu's support panel (camera at y = -125), its waiting panel (-140) and the gift-code panel
// (-160), with the objects WyslijPlik and DialogScript that run them.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace zorvik {

// `canvas` is a world canvas of the menu; `camera` the menu camera that the panels move;
// `controller` the menu controller's object, told to redraw after money changes (may be null).
engine::GameObject& buildSupportPanels(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& camera,
                                       engine::GameObject* controller);

}  // namespace zorvik

#pragma once
// The field of the round: the ground, the veil beyond the bounds where the walk stops, and the
// buried finds the scene itself holds (each kind as often as Poziom1Values.hpp says).
namespace engine {
class GameObject;
class Resources;
class Scene;
}  // namespace engine

namespace zorvik {

engine::GameObject& buildGround(engine::Scene& scene, engine::Resources& resources);
void buildFieldEdge(engine::Scene& scene, engine::Resources& resources);
void buildBuriedFinds(engine::Scene& scene, engine::Resources& resources);

}  // namespace zorvik

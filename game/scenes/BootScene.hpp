#pragma once
// The boot scene: picks the first language and hands over to the menu.
namespace engine {
class Scene;
}

namespace zorvik {

inline constexpr const char* kBootScene = "Uruchamianie";

void buildBootScene(engine::Scene& scene);

// The ad banner's object, kept across scenes; a copy of it switches itself off.
void addAdObject(engine::Scene& scene);

}  // namespace zorvik

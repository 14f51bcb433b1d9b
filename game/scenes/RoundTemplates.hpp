#pragma once
// Templates the round clones: the find pictures ("Przedmiot1".."Przedmiot80", tagged
// "EKWIPUNEK"), the hole, the minimap mark, the dig backdrop, the count label and the overlays of
// the inventory, pause and end-of-round screens.
namespace engine {
class Engine;
}

namespace zorvik {

// Registers every template once; they live as long as the engine's resources.
void registerRoundTemplates(engine::Engine& engine);

// Scale of a find's picture on the inventory screens: 256 pixels become 1.28 units.
inline constexpr float kFindPictureScale = 0.5f;

}  // namespace zorvik

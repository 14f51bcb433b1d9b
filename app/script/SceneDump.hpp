#pragma once
// The scene as JSON for `dump scene`: {"scene": NAME, "objects": [...]}, one record per object in
// creation order (inactive ones too) with name, tag, active (in the scene: its own flag and its
// parents'), world x, y, z, rotation (about z, degrees), world scale [x, y, z], and where the
// object has the part: text, sprite (its resource name, null when none is set), alpha (of the
// sprite, image or text colour), interactable (button, drop-down list, input field), cameraSize (camera).
#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
}

namespace zorvik::app {

nlohmann::ordered_json dumpScene(const engine::Scene& scene);

}  // namespace zorvik::app

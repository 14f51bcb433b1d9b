#pragma once
// The checks of a script's `expect` lines. Each returns nothing when it holds, otherwise what
// was found instead.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Log.hpp"

namespace engine {
class Scene;
class StoredSettings;
}  // namespace engine

namespace zorvik::app {

using Failure = std::optional<std::string>;

// World depth is compared this closely: the round's modes differ by 0.1 at least.
inline constexpr float kDepthTolerance = 1e-4f;

// An active object of that name exists (an inactive one is reported as such).
Failure checkExists(const engine::Scene& scene, const std::string& object);
Failure checkMissing(const engine::Scene& scene, const std::string& object);
// The stored number or text, written as text, equals `expected`; an absent key reads as "".
Failure checkSetting(const engine::StoredSettings& settings, const std::string& key, const std::string& expected);
// The object's own text component (a widget text or a world text) shows exactly `expected`.
Failure checkText(const engine::Scene& scene, const std::string& object, const std::string& expected);
Failure checkZ(const engine::Scene& scene, const std::string& object, float z);
// Some line logged so far equals `expected`.
Failure checkLog(const engine::Log::Capture& log, const std::string& expected);
// `played` is exactly the one sound `expected`, or empty when nothing is expected.
Failure checkSounds(const std::vector<engine::PlayedSound>& played, const std::optional<std::string>& expected);

}  // namespace zorvik::app

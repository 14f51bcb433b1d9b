#pragma once
// How the stand-in ad network and video service of a desktop or headless run behave, from the
// build settings' [ads] and [video] sections.
#include <string>

#include "engine/platform/services/SimulatedAds.hpp"
#include "game/config/BuildSettings.hpp"

namespace zorvik::app {

// `assetDir` holds the picture of the house movie's stand-in card.
engine::AdSimulation adSimulation(const BuildSettings& settings, const std::string& assetDir);

}  // namespace zorvik::app

#pragma once
// The regions of the tall menu scene and where its camera stands to show each, once. The menu's
// panel table (game/menu/MenuPanelTable.hpp) adds what each region does; the support upload,
// which sits below the menu, moves the camera by these places too.
#include <array>
#include <cstddef>

#include "engine/core/Math.hpp"

namespace zorvik::menu {

// In the order a player meets them (the screenshots' order).
enum class Panel {
    Main, Settings, ResetQuestion, ExitQuestion, Shop, Detectors, Inventory, ItemDetail, SellAllQuestion,
    Codes, Support, SupportWaiting, BestScores, Registration, AllPlayers, HouseAdvert, Loading, ShuttingDown,
};
inline constexpr std::size_t kPanelCount = static_cast<std::size_t>(Panel::ShuttingDown) + 1;

// The camera's place for each panel, in the order of Panel.
inline constexpr std::array<engine::Vector2, kPanelCount> kPanelCameras = {{
    {0, 0},      // Main
    {0, -15},    // Settings
    {0, -75},    // ResetQuestion
    {0, -90},    // ExitQuestion
    {0, -30},    // Shop
    {0, -225},   // Detectors
    {0, -200},   // Inventory
    {50, -200},  // ItemDetail
    {0, -280},   // SellAllQuestion
    {0, -160},   // Codes
    {0, -125},   // Support
    {0, -140},   // SupportWaiting
    {0, -240},   // BestScores
    {0, -260},   // Registration
    {0, -300},   // AllPlayers
    {-25, 0},    // HouseAdvert
    {0, -50},    // Loading
    {0, -105},   // ShuttingDown
}};

constexpr engine::Vector2 cameraOf(Panel panel) { return kPanelCameras[static_cast<std::size_t>(panel)]; }

// How far the menu's camera stands in front of the panels.
inline constexpr float kCameraDepth = -20;

}  // namespace zorvik::menu

#pragma once
// The after-update phase of a round runs in this order, whatever order its objects were made in:
// the movement lock pins the detector, the camera follows the detector, objects kept at an offset
// from another (a screen object from the camera) follow, and the minimap marks where the detector
// ended up.
namespace zorvik::afterUpdate {

inline constexpr int kMovementLock = 1;
inline constexpr int kCameraFollow = 2;
inline constexpr int kStartOffsets = 3;
inline constexpr int kMinimapMark = 4;

}  // namespace zorvik::afterUpdate

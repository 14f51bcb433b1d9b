#pragma once
// The values of the round scene "POZIOM1" that make its field: how many finds lie buried, how far
// the detector hears them, how fast the player walks and turns, and where the walk stops. Tuned
// with tools/walk-table (its README holds the figures): a new player sweeping the field for five
// minutes should find something in every round.

namespace zorvik::poziom1 {

// Copies of every find kind the scene itself buries; the detection upgrade adds 100 per level
// beside them. 2 x 80 = 160 keeps level 1 (260) well over one and a half times level 0.
inline constexpr int kSceneCopiesPerKind = 2;

// Radius of the head's trigger shape in world units: a detector hears a little beyond its coil.
inline constexpr float kHeadReach = 5.5f;

inline constexpr float kWalkSpeed = 10.0f; // world units per second
inline constexpr float kTurnSpeed = 90;    // degrees per second

// Where the detector's walk stops: the buried finds lie inside this rectangle (a uniform place
// over 710 x 750). The field's fence stands on it.
inline constexpr int kWalkTop = 425, kWalkBottom = -325, kWalkLeft = -255, kWalkRight = 455;

// The minimap's scale at the view's reference size. Its marks, in the map's own units (the field
// shrunk 1.75 x 1.85 times): the player's, and a hole's, whose template is made at the map's
// scale since a mark keeps its world size when it joins the map.
inline constexpr float kMinimapScale = 0.0105f;
inline constexpr float kPlayerMarkScale = 50;
inline constexpr float kHoleMarkScale = 36 * kMinimapScale;

}  // namespace zorvik::poziom1

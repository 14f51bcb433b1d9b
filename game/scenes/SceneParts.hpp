#pragma once
// Small helpers for building scenes and templates in code: each states only what differs from
// the engine's defaults.
#include <functional>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {
class GameObject;
class Resources;
class SpriteRenderer;
class TextMesh;
class UiButton;
}  // namespace engine

namespace zorvik {

// A sprite of the named picture, at the object's scale.
engine::SpriteRenderer& addSprite(engine::GameObject& object, engine::Resources& resources, const std::string& picture,
                                  engine::Color tint = {});
// A text in the world, `size` world units high.
engine::TextMesh& addText(engine::GameObject& object, const std::string& text, float size,
                          engine::Color color = {1, 1, 1, 1});
void place(engine::GameObject& object, engine::Vector3 localPosition, float scale = 1);
// A button drawn as the "Button" picture, `size` canvas units, that runs `onClick` when clicked.
engine::UiButton& addPictureButton(engine::GameObject& object, engine::Resources& resources, engine::Vector2 size,
                                   std::function<void()> onClick);
// Where a caption may lie on a "Button" picture of `size`: its straight part, between the
// rounded ends (an eighth of the width each) and inside the rim.
engine::Vector2 captionArea(engine::Vector2 size);
// Where a caption may lie on a "RoundButton" picture of `diameter`: a rectangle inside its
// round face (nine tenths of the picture across).
engine::Vector2 roundCaptionArea(float diameter);
// The text shows row `row` of the language table in the stored language.
void addLanguageRow(engine::GameObject& object, int row);
// A child of a screen canvas held at a place of the screen (fractions: (0, 0) bottom-left, (1, 1)
// top-right), whose children lay out in screen units, a 40th of the screen's shorter side.
engine::GameObject& screenAnchor(engine::GameObject& canvas, const std::string& name, engine::Vector2 at);

// Rows of the language table the scenes show.
namespace rows {
inline constexpr int kShovel = 8, kYourItems = 9, kScore = 10, kTime = 11, kSoundsInBackground = 12, kGameOver = 13,
                     kReturnToMenu = 14, kYourScore = 15, kBestScore = 16, kCancel = 17, kPaused = 31, kSaveAndReturn = 34,
                     kAreYouSure = 36, kMissingDescription = 50, kFinishTheGame = 51, kRatingPlea = 59, kShareScore = 27,
                     kRateTheGame = 60;
}  // namespace rows

}  // namespace zorvik

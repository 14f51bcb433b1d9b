/*
 * Puts ready-set components on objects the caller has already made, so that scenes and templates
 * read as short lists of parts. No helper checks whether the object already has such a component,
 * so each is meant to be called once per object.
 */
#include "game/scenes/SceneParts.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/ScreenAnchor.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "game/languages/ObslugaJezykow.hpp"

namespace zorvik {

engine::SpriteRenderer& addSprite(engine::GameObject& object, engine::Resources& resources, const std::string& picture,
                                  engine::Color tint) {
    auto& sprite = object.addComponent<engine::SpriteRenderer>();
    sprite.sprite = resources.sprite(picture);
    sprite.color = tint;
    return sprite;
}

engine::TextMesh& addText(engine::GameObject& object, const std::string& text, float size, engine::Color color) {
    auto& mesh = object.addComponent<engine::TextMesh>();
    mesh.text = text;
    mesh.characterSize = size;
    mesh.color = color;
    return mesh;
}

void place(engine::GameObject& object, engine::Vector3 localPosition, float scale) {
    object.transform().setLocalPosition(localPosition);
    object.transform().setLocalScale({scale, scale, scale});
}

engine::UiButton& addPictureButton(engine::GameObject& object, engine::Resources& resources, engine::Vector2 size,
                                   std::function<void()> onClick) {
    // The picture and the press area are separate components, so both take the same size; changing
    // one alone would make the button answer outside its picture or miss its edge.
    auto& image = object.addComponent<engine::UiImage>();
    image.sprite = resources.sprite("Button");
    image.width = size.x;
    image.height = size.y;
    auto& button = object.addComponent<engine::UiButton>();
    button.width = size.x;
    button.height = size.y;
    button.onClick = std::move(onClick);
    return button;
}

// A 4.4 by 1.3 button gives 3.3 by 1.105, which leaves 0.55 free at either end.
engine::Vector2 captionArea(engine::Vector2 size) { return {size.x * 0.75f, size.y * 0.85f}; }

// The rectangle's corners lie about 0.40 of the diameter from the centre, inside the face's radius
// of 0.45.
engine::Vector2 roundCaptionArea(float diameter) { return {diameter * 0.63f, diameter * 0.5f}; }

void addLanguageRow(engine::GameObject& object, int row) { object.addComponent<ObslugaJezykow>().Element = row; }

// The canvas must already belong to a scene, since that scene creates the child.
engine::GameObject& screenAnchor(engine::GameObject& canvas, const std::string& name, engine::Vector2 at) {
    engine::GameObject& o = canvas.scene()->createObject(name, &canvas);
    o.addComponent<engine::ScreenAnchor>().anchor = at;
    return o;
}

}  // namespace zorvik

/*
 * Builds the menu's widgets as scene objects: a panel is a root object with a world canvas, and
 * texts, buttons and pictures are children placed relative to their parent. A button reuses the
 * text helper for its caption and then restyles it. Clicks are closures that send a named message
 * through the scene, so a panel needs no direct call into the behaviour that answers.
 */
#include "game/scenes/menu/MenuWidgets.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/scenes/SceneParts.hpp"

namespace zorvik::menuscene {

engine::GameObject& MenuBuild::panel(const std::string& name, engine::Vector2 at, float depth) {
    engine::GameObject& p = scene.createObject(name);
    p.transform().setPosition({at.x, at.y, 0});
    p.addComponent<engine::Canvas>().mode = engine::Canvas::Mode::World;
    engine::GameObject& back = scene.createObject(name + " Backdrop", &p);
    // A larger z lies farther from the camera, so a positive depth keeps the backdrop behind
    // widgets at z 0.
    back.transform().setLocalPosition({0, 0, depth});
    auto& picture = back.addComponent<engine::UiImage>();
    picture.sprite = resources.sprite("MenuBackground");
    picture.width = kBackdrop.x;
    picture.height = kBackdrop.y;
    return p;
}

engine::GameObject& MenuBuild::text(engine::GameObject& parent, const std::string& name, int row, engine::Vector2 at,
                                    float size, float width, bool tagged) {
    engine::GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition({at.x, at.y, 0});
    auto& t = o.addComponent<engine::UiText>();
    t.width = width;
    // Room for about three lines; callers with longer texts raise the height afterwards.
    t.height = size * 3;
    t.fontSize = size;
    t.color = {1, 1, 1, 1};
    t.alignment = engine::TextAlign::Center;
    t.verticalAlignment = engine::VerticalAlign::Middle;
    // With row -1 the text stays empty until someone writes to it, and it is not tagged either.
    if (row >= 0) addLanguageRow(o, row);
    if (tagged && row >= 0) o.setTag(std::string(menu::kTextTag));
    return o;
}

engine::GameObject& MenuBuild::button(engine::GameObject& parent, const std::string& name, int row, engine::Vector2 at,
                                      engine::Vector2 size, std::function<void()> onClick,
                                      const std::string& captionName, bool taggedCaption) {
    engine::GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition({at.x, at.y, 0});
    addPictureButton(o, resources, size, std::move(onClick));
    if (row >= 0) {
        engine::GameObject& caption =
            text(o, captionName.empty() ? name + " Label" : captionName, row, {0, 0}, kCaptionSize,
                 captionArea(size).x, taggedCaption);
        // Slightly nearer than the button's own picture, which would otherwise share its depth.
        caption.transform().setLocalPosition({0, 0, -0.01f});
        auto* t = caption.getComponent<engine::UiText>();
        t->color = {0.1f, 0.1f, 0.1f, 1};
        // Replaces the three-line height that `text` set, so that the fitted caption stays inside
        // the button's caption area.
        t->height = captionArea(size).y;
        t->fit = true;
    }
    return o;
}

engine::GameObject& MenuBuild::image(engine::GameObject& parent, const std::string& name, std::string_view sprite,
                                     engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition({at.x, at.y, -0.01f});
    auto& picture = o.addComponent<engine::UiImage>();
    picture.sprite = resources.sprite(sprite);
    picture.width = size.x;
    picture.height = size.y;
    return o;
}

std::function<void()> MenuBuild::send(engine::GameObject& target, std::string_view message, engine::MessageArg arg) {
    // The closure outlives this call, so it owns a copy of the name and holds the target by
    // reference object; a click after the target is gone, or out of a scene, does nothing.
    return [ref = engine::ObjectRef(target), name = std::string(message), arg = std::move(arg)] {
        if (engine::GameObject* o = ref.get())
            if (o->scene()) o->scene()->sendMessage(*o, name, arg);
    };
}

}  // namespace zorvik::menuscene

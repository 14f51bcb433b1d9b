#pragma once
// Building blocks of render test scenes: a camera at depth -10 looking at an 800 x 600 screen with
// size 5 (60 pixels per world unit), sprites of 100 x 100 pictures (one unit), widgets on canvases.
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "tests/engine/render/DeviceWorld.hpp"

namespace rendertest {

inline engine::Camera& addCamera(engine::Scene& s, float turn = 0) {
    engine::GameObject& o = s.createObject("Main Camera");
    o.transform().setPosition({0, 0, -10});
    o.transform().setEulerAngles({0, 0, turn});
    return o.addComponent<engine::Camera>();
}

// The sprite is named after its object and loaded through the resources.
inline engine::SpriteRenderer& addSprite(engine::Scene& s, engine::Resources& r, const std::string& name,
                                         engine::Vector3 at) {
    engine::GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    engine::SpriteRenderer& sr = o.addComponent<engine::SpriteRenderer>();
    sr.sprite = r.sprite(name);
    return sr;
}

inline engine::GameObject& addCanvas(engine::Scene& s, engine::Canvas::Mode mode) {
    engine::GameObject& o = s.createObject("Canvas");
    o.addComponent<engine::Canvas>().mode = mode;
    return o;
}

// A widget of type W on an object under `parent`, at a position in the parent's units.
template <class W>
W& addWidget(engine::Scene& s, engine::GameObject& parent, const std::string& name, engine::Vector3 at,
             engine::Vector2 size) {
    engine::GameObject& o = s.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    W& w = o.addComponent<W>();
    w.width = size.x;
    w.height = size.y;
    return w;
}

// A picture widget showing the sprite named after its object.
inline engine::UiImage& addImage(engine::Scene& s, engine::Resources& r, engine::GameObject& parent,
                                 const std::string& name, engine::Vector3 at, engine::Vector2 size) {
    engine::UiImage& image = addWidget<engine::UiImage>(s, parent, name, at, size);
    image.sprite = r.sprite(name);
    return image;
}

}  // namespace rendertest

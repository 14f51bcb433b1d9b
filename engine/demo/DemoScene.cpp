/*
 * Builds a small scene for checking draw order: a turned camera, three squares at different depths
 * on a world-space canvas, and a text label. registerDemoScene hands the builder to the engine
 * under kDemoSceneName.
 */
#include "engine/demo/DemoScene.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/runtime/Engine.hpp"

namespace engine {
namespace {

// The array reference fixes the length at three at compile time. Bytes map from 0..255 to 0..1, so
// 51 becomes 0.2; alpha is always 1.
Color colorOf(const unsigned char (&c)[3]) { return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1}; }

// Created nearest first, so that drawing by depth, not by creation, is what puts it on top.
void addRectangle(Scene& s, GameObject& canvas, const char* name, Vector3 position, float size,
                  const unsigned char (&color)[3]) {
    GameObject& o = s.createObject(name, &canvas);
    // A world position, though the canvas is the parent; the canvas stays at the origin, so local
    // and world values agree.
    o.transform().setPosition(position);
    auto& image = o.addComponent<UiImage>();
    image.width = size;
    image.height = size;
    image.color = colorOf(color);
}

void buildDemo(Scene& s) {
    GameObject& camera = s.createObject("Main Camera");
    camera.transform().setPosition({0, 0, -10});
    camera.transform().setRotation(Quaternion::euler(0, 0, kDemoCameraTurn));
    auto& cam = camera.addComponent<Camera>();
    cam.size = 5;
    cam.background = {0.08f, 0.08f, 0.1f, 1};

    GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>().mode = Canvas::Mode::World;
    // From the camera at z -10 the squares lie 11, 12 and 13 units away along z.
    addRectangle(s, canvas, "Near", {0, 0, 1}, 2, DemoColors::near);
    addRectangle(s, canvas, "Middle", {0.8f, 0.8f, 2}, 3, DemoColors::middle);
    addRectangle(s, canvas, "Far", {-0.8f, -0.8f, 3}, 4, DemoColors::far);

    GameObject& label = s.createObject("Label");
    // At z 0 the label is nearer to the camera than the squares, and it has no canvas as parent.
    label.transform().setPosition({0, 3.5f, 0});
    auto& text = label.addComponent<TextMesh>();
    text.text = "Zorvik engine";
    text.characterSize = 0.6f;
    text.color = {1, 1, 1, 1};
}

}  // namespace

void registerDemoScene(Engine& engine) { engine.registerScene(kDemoSceneName, buildDemo); }

}  // namespace engine

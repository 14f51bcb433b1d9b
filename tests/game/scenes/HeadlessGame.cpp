/*
 * Measures and photographs what a running scene draws, for tests that compare positions on screen.
 * Both rectangle lists walk a freshly collected draw list and turn each item into screen bounds
 * through that item's own view. The rectangles keep pointers to scene objects, so use them before
 * the scene is replaced or those objects are destroyed.
 */
#include "tests/game/scenes/HeadlessGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/EdgeStretchRenderer.hpp"
#include "engine/render/Quad.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/UiText.hpp"

namespace scenetest {

// Throws instead of returning null, so a missing name ends the test with that name in the message.
engine::GameObject& HeadlessGame::object(const std::string& name) {
    engine::GameObject* o = engine().scene().find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
}

// The walk starts at the object itself, so an object is under itself; a null object is under
// nothing. The caption tests use this to let a text lie over its own button.
bool under(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (const engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

std::string describe(const ScreenRect& r) {
    return r.object + " at " + std::to_string(r.left) + ".." + std::to_string(r.right) + " x " +
           std::to_string(r.bottom) + ".." + std::to_string(r.top);
}

namespace {

// Gives the upright box around the four corners, so a turned drawable gets a larger one: a 10 by
// 10 square turned 45 degrees measures about 14.1 each way.
ScreenRect boundsOf(const engine::Drawable& drawable, const engine::View& view, engine::Vector2 centre,
                    engine::Vector2 size) {
    auto corners = engine::screenCorners(drawable.transform(), view, centre, size);
    // Starts from the first corner, not from zero, which would stretch the box to the screen's
    // origin.
    ScreenRect r{drawable.gameObject().name(), corners[0].x, corners[0].y, corners[0].x, corners[0].y,
                 &drawable.gameObject()};
    for (engine::Vector2 c : corners) {
        r.left = std::min(r.left, c.x), r.right = std::max(r.right, c.x);
        r.bottom = std::min(r.bottom, c.y), r.top = std::max(r.top, c.y);
    }
    return r;
}

}  // namespace

std::vector<ScreenRect> HeadlessGame::drawnTextRects() {
    engine::RenderDevice& device = platform.renderDevice();
    std::vector<ScreenRect> out;
    for (const engine::DrawItem& item : engine::collectDrawList(engine().scene(), platform.screenSize(), device).items) {
        engine::PlacedText placed;
        if (auto* ui = dynamic_cast<const engine::UiText*>(item.drawable))
            placed = ui->place(device, item.view);
        else if (auto* mesh = dynamic_cast<const engine::TextMesh*>(item.drawable))
            placed = mesh->place(device, item.view);
        else
            continue;
        // A text placed without a texture has no letters to measure and is left out.
        if (placed.texture) out.push_back(boundsOf(*item.drawable, item.view, placed.centre, placed.size));
    }
    return out;
}

std::vector<ScreenRect> HeadlessGame::drawnRects() {
    engine::ScreenSize screen = platform.screenSize();
    engine::RenderDevice& device = platform.renderDevice();
    std::vector<ScreenRect> out;
    for (const engine::DrawItem& item : engine::collectDrawList(engine().scene(), screen, device).items) {
        engine::Vector2 centre, size;
        // The stretched area depends on the view, so it is asked for per item and may be absent.
        if (auto* stretch = dynamic_cast<const engine::EdgeStretchRenderer*>(item.drawable)) {
            const auto area = stretch->stretched(item.view);
            if (!area) continue;
            centre = area->centre, size = area->size;
        } else if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(item.drawable)) {
            // Without a picture there is no size to read, so the renderer is passed over.
            if (!sprite->sprite) continue;
            size = sprite->sprite->size;
        } else if (auto* widget = dynamic_cast<const engine::UiWidget*>(item.drawable)) {
            // A widget counts with its whole control, even where its letters fill less;
            // drawnTextRects measures the letters.
            size = widget->size();
        } else {
            continue;
        }
        out.push_back(boundsOf(*item.drawable, item.view, centre, size));
    }
    return out;
}

std::string HeadlessGame::capture(const std::string& name) {
    std::filesystem::create_directories(ZORVIK_SCREENSHOT_DIR);
    std::string path = std::string(ZORVIK_SCREENSHOT_DIR) + "/" + name;
    // frames() updates without drawing, so a drawn step must come before the capture. It also
    // moves the game on by a frame. A failed write marks the test failed but still returns the
    // path.
    engine().step();
    EXPECT_TRUE(platform.renderDevice().capturePng(path)) << path;
    return path;
}

}  // namespace scenetest

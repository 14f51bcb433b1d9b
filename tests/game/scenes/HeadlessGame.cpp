#include "tests/game/scenes/HeadlessGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/Quad.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/ui/UiText.hpp"

namespace scenetest {

engine::GameObject& HeadlessGame::object(const std::string& name) {
    engine::GameObject* o = engine().scene().find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
}

std::vector<ScreenRect> HeadlessGame::drawnRects() {
    engine::ScreenSize screen = platform.screenSize();
    engine::RenderDevice& device = platform.renderDevice();
    std::vector<ScreenRect> out;
    for (const engine::DrawItem& item : engine::collectDrawList(engine().scene(), screen, device).items) {
        const engine::Transform& t = item.drawable->transform();
        engine::Vector2 centre, size;
        if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(item.drawable)) {
            if (!sprite->sprite) continue;
            size = sprite->sprite->size;
        } else if (auto* widget = dynamic_cast<const engine::UiWidget*>(item.drawable)) {
            size = widget->size();
        } else {
            continue;
        }
        auto corners = engine::screenCorners(t, item.view, centre, size);
        ScreenRect r{item.drawable->gameObject().name(), corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (engine::Vector2 c : corners) {
            r.left = std::min(r.left, c.x), r.right = std::max(r.right, c.x);
            r.bottom = std::min(r.bottom, c.y), r.top = std::max(r.top, c.y);
        }
        out.push_back(r);
    }
    return out;
}

std::string HeadlessGame::capture(const std::string& name) {
    std::filesystem::create_directories(ZORVIK_SCREENSHOT_DIR);
    std::string path = std::string(ZORVIK_SCREENSHOT_DIR) + "/" + name;
    engine().step();
    EXPECT_TRUE(platform.renderDevice().capturePng(path)) << path;
    return path;
}

}  // namespace scenetest

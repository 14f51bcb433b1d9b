#pragma once
// The real game on the headless platform, in a fresh data folder: real pictures, real fonts,
// real text measuring, for tests of what the player sees. Scenes start after the store is set.
#include <string>
#include <string_view>
#include <vector>

#include "app/GameHost.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/scenes/Scenes.hpp"
#include "tests/engine/TempFolder.hpp"

namespace scenetest {

// A drawn control's rectangle on screen, pixels from the bottom-left corner.
struct ScreenRect {
    std::string object;
    float left, bottom, right, top;
    const engine::GameObject* owner = nullptr;
    bool inside(engine::ScreenSize screen, float slack = 0.5f) const {
        return left >= -slack && bottom >= -slack && right <= float(screen.width) + slack &&
               top <= float(screen.height) + slack;
    }
    bool overlaps(const ScreenRect& o, float slack = 0.5f) const {
        return left < o.right - slack && o.left < right - slack && bottom < o.top - slack && o.bottom < top - slack;
    }
    bool within(const ScreenRect& o, float slack = 0.5f) const {
        return left >= o.left - slack && right <= o.right + slack && bottom >= o.bottom - slack && top <= o.top + slack;
    }
    bool onScreen(engine::ScreenSize screen) const {
        return right > 0 && top > 0 && left < float(screen.width) && bottom < float(screen.height);
    }
};

// Whether `object` is `ancestor` or lies under it.
bool under(const engine::GameObject* object, const engine::GameObject& ancestor);
std::string describe(const ScreenRect& r);

struct HeadlessGame {
    // `syncs`: the data folder is kept in other storage, as in a browser.
    explicit HeadlessGame(engine::ScreenSize screen, engine::StorageSyncs* syncs = nullptr)
        : files(folder.path(), syncs),
          platform(files, {.screen = screen, .frameDelta = 1.0 / 60, .device = {}}),
          host(platform, settings, game, ZORVIK_ASSET_DIR) {}

    engine::Engine& engine() { return host.engine(); }
    void start(std::string_view scene) { engine().startWith(scene); }
    // Frames as a headless run plays them: nobody sees them, so they are not drawn.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine().update();
            engine().draw(false);
        }
    }
    engine::GameObject& object(const std::string& name);
    // What the frame draws now, with where each part lies on screen: sprites, widgets, texts.
    std::vector<ScreenRect> drawnRects();
    // The texts the frame draws, each measured as drawn: where its letters lie on screen.
    std::vector<ScreenRect> drawnTextRects();
    // Plays one more frame, drawn, and keeps its picture in the build's screenshot folder.
    std::string capture(const std::string& name);

    testing_support::TempFolder folder;
    engine::PosixFileSystem files{folder.path()};
    engine::StoredSettings settings{files, "settings.json"};
    engine::HeadlessPlatform platform;
    zorvik::app::GameDefinition game{zorvik::registerScenes, std::string(zorvik::kFirstScene), {}, {}};
    zorvik::app::GameHost host;
};

}  // namespace scenetest

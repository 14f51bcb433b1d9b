#include "app/WindowRun.hpp"

#include <stdexcept>

#include "app/GameHost.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/VirtualStick.hpp"
#include "engine/platform/sdl/SdlWindowPlatform.hpp"
#include "engine/render/ui/UiEvents.hpp"

namespace zorvik::app {
namespace {

engine::WindowOptions windowOptions(const CommandLine& line) {
    engine::WindowOptions options;
    if (line.screen) options.size = {line.screen->width, line.screen->height};
    options.device = deviceOverrides(line);
    return options;
}

// A gamepad's left stick drives the on-screen sticks, as a finger dragging them would.
void feedGamepad(const engine::GamepadState& pad, engine::Engine& engine) {
    if (!pad.connected || !engine.hasScene()) return;
    for (const auto& object : engine.scene().objects())
        if (auto* stick = object->getComponent<engine::VirtualStick>()) stick->setExternal(pad.leftStick);
}

int runOn(engine::SdlWindowPlatform& platform, const CommandLine& line, Startup& startup,
          const GameDefinition& game) {
    GameHost host(platform, *startup.settings, game);
    std::optional<std::string> scene = host.startScene(line);
    if (!scene) return 2;
    engine::Engine& engine = host.engine();
    platform.setTextInput({[&](const std::string& text) { engine.ui().typeText(text); },
                           [&] { engine.ui().keyBackspace(); }});
    if (game.keyTouches) platform.setKeyTouches(engine::KeyTouches(game.keyTouches(engine)));
    engine.startWith(*scene);
    while (!engine.quitRequested()) {
        feedGamepad(platform.gamepad(), engine);
        engine.step();
    }
    startup.settings->save();
    return 0;
}

}  // namespace

int runWindow(const CommandLine& line, Startup& startup, const GameDefinition& game) {
    std::unique_ptr<engine::SdlWindowPlatform> platform;
    try {
        platform = std::make_unique<engine::SdlWindowPlatform>(*startup.files, windowOptions(line));
    } catch (const std::runtime_error& e) {
        engine::Log::error(std::string("No window could be opened: ") + e.what() + " (try --headless)");
        return 1;
    }
    return runOn(*platform, line, startup, game);
}

}  // namespace zorvik::app

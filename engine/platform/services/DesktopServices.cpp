/*
 * Carries out the game's device requests through SDL and the gamepad, with the browser's own
 * functions taking part in an Emscripten build. Requests that fail are logged rather than reported
 * to the caller.
 */
#include "engine/platform/services/DesktopServices.hpp"

#include <SDL.h>

#include "engine/core/Log.hpp"
#include "engine/platform/services/MachineFacts.hpp"
#include "engine/platform/sdl/Gamepad.hpp"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/Browser.hpp"
#endif

namespace engine {

// Members are built in the order the class declares them: overrides_ comes before deviceId_, which
// reads the member because the parameter has been moved from by then.
DesktopServices::DesktopServices(FileSystem& files, Gamepad& gamepad, DeviceOverrides overrides, AdSimulation ads)
    : gamepad_(gamepad),
      overrides_(std::move(overrides)),
      deviceId_(chosenDeviceId(overrides_, files)),
      ads_(std::move(ads), [this](const std::string& url) { openLink(url); }),
      capture_(files) {}

void DesktopServices::vibrate(int milliseconds) {
#ifdef __EMSCRIPTEN__
    // The browser is asked first; the gamepad gets its turn only when that returns false, and the
    // log line is the last resort.
    if (browser::vibrate(milliseconds)) return;
#endif
    if (!gamepad_.rumble(milliseconds)) Log::info("vibrate " + std::to_string(milliseconds) + " ms");
}

void DesktopServices::openLink(const std::string& url) {
    Log::info("open link " + url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::warning("cannot open link " + url + ": " + SDL_GetError());
}

DeviceFacts DesktopServices::deviceFacts() const {
    DeviceFacts f = machineFacts();
    // Null until SDL's video has started.
    const char* driver = SDL_GetCurrentVideoDriver();
    f.graphics = std::string("SDL video, ") + (driver ? driver : "no driver");
    f.canVibrate = gamepad_.rumble(0);  // a rumble of no length tells whether it can
#ifdef __EMSCRIPTEN__
    f.canVibrate = f.canVibrate || browser::canVibrate();
#endif
    return f;
}

std::string DesktopServices::deviceKind() const {
#ifdef __EMSCRIPTEN__
    return browser::deviceKind();
#else
    return "Desktop";
#endif
}

void DesktopServices::share(const std::string& path, const std::string& mimeType, [[maybe_unused]] const std::string& text) {
    Log::info("share " + path + " as " + mimeType);
#ifdef __EMSCRIPTEN__
    browser::share(path, mimeType, text);
#else
    // A desktop has no share sheet: the picture is opened with the desktop's handler for it.
    if (SDL_OpenURL(("file://" + path).c_str()) != 0) Log::warning("no handler opens " + path + ": " + SDL_GetError());
#endif
}

void DesktopServices::keepScreenOn(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine

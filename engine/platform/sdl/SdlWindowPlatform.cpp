#include "engine/platform/sdl/SdlWindowPlatform.hpp"
#include "engine/platform/sdl/TextInputArea.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/FrameTime.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/headless/HeadlessAudioDevice.hpp"
#include "engine/platform/sdl/FrameCap.hpp"
#include "engine/platform/sdl/Gamepad.hpp"
#include "engine/platform/sdl/GamepadNavigation.hpp"
#include "engine/platform/sdl/SdlAudioDevice.hpp"
#include "engine/platform/sdl/SdlEventTranslator.hpp"
#include "engine/platform/sdl/SdlHandles.hpp"
#include "engine/platform/sdl/SdlLibraries.hpp"
#include "engine/platform/sdl/SdlRenderDevice.hpp"
#include "engine/platform/sdl/WindowRenderer.hpp"
#include "engine/platform/services/AdOverlay.hpp"
#include "engine/platform/services/DesktopServices.hpp"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/Browser.hpp"
#endif

namespace engine {

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Without a display SDL falls back to a driver that shows nothing, and the game would run unseen
// at full speed; that is refused unless the driver was asked for by name (SDL_VIDEODRIVER).
void refuseUnseenWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") return;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return;
    throw std::runtime_error("there is no display (SDL found only its \"" + name +
                             "\" video driver, which shows nothing; name it in SDL_VIDEODRIVER to use it anyway)");
}

struct SdlSubsystems {
    explicit SdlSubsystems(Uint32 wanted) : flags(wanted) {
        // Touch screens report fingers; their mouse echo would be a second touch. Android's back
        // button must reach the game as a key instead of closing it. The game, not SDL, decides
        // when the screen stays on.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // An input method shows its own composition and candidates; the field gets the result.
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        if (SDL_InitSubSystem(flags) != 0) fail("cannot start SDL");
        try {
            refuseUnseenWindow();
        } catch (...) {
            SDL_QuitSubSystem(flags);
            if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
            throw;
        }
    }
    ~SdlSubsystems() {
        SDL_QuitSubSystem(flags);
        // Only a full quit lets go of SDL's session-bus connection.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    SdlSubsystems(const SdlSubsystems&) = delete;
    SdlSubsystems& operator=(const SdlSubsystems&) = delete;
    Uint32 flags;
};

// The asked size, shrunk to fit the desktop's usable area with a margin.
ScreenSize fitted(ScreenSize wanted) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
    const double scale = std::min({1.0, 0.9 * usable.w / wanted.width, 0.9 * usable.h / wanted.height});
    return {int(wanted.width * scale), int(wanted.height * scale)};
}

WindowPtr openWindow(const WindowOptions& options) {
    const ScreenSize size = fitted(options.size);
    WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) fail("cannot open the window");
    return window;
}

std::unique_ptr<AudioDevice> openAudio() {
    if (auto sound = SdlAudioDevice::open()) return sound;
    return std::make_unique<HeadlessAudioDevice>();
}

}  // namespace

// In the order they start; they stop in reverse.
struct SdlWindowPlatform::Parts {
    Parts(FileSystem& files, const WindowOptions& options, AdSimulation ads)
        : window(openWindow(options)),
          drawing(openWindowRenderer(window.get(), glRenderer)),
          renderer(drawing.renderer.get()),
          render(renderer, true),
          audio(openAudio()),
          services(files, gamepad, options.device, std::move(ads)),
          overlay(services.simulatedAds()) {}

    std::string glRenderer = glRendererBeforeVideo();
    SdlSubsystems sdl{SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS};
    SdlLibraries libraries;
    WindowPtr window;
    WindowRenderer drawing;
    SDL_Renderer* renderer;
    SdlRenderDevice render;
    std::unique_ptr<AudioDevice> audio;
    Gamepad gamepad;
    DesktopServices services;
    AdOverlay overlay;
    SdlEventTranslator events;
    KeyTouches keys{{}};
    FrameCap cap;
    Uint64 lastFrame = 0;
    GamepadState lastPad;  // the buttons held at the previous poll
    double lastDelta = 1.0 / 60;
};

SdlWindowPlatform::SdlWindowPlatform(FileSystem& files, WindowOptions options, AdSimulation ads)
    : files_(files), options_(std::move(options)), parts_(std::make_unique<Parts>(files, options_, std::move(ads))) {
    // A desktop starts with text input on; here it waits for a field.
    SDL_StopTextInput();
}

void SdlWindowPlatform::textInput(const std::optional<TextArea>& field) {
    if (!field) {
#ifdef __EMSCRIPTEN__
        browser::hideKeyboard();
#endif
        SDL_StopTextInput();
        return;
    }
    ScreenSize points;
    SDL_GetWindowSize(parts_->window.get(), &points.width, &points.height);
    SDL_Rect place = textInputRect(*field, screenSize(), points);
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
#ifdef __EMSCRIPTEN__
    // The window's points are the page's pixels.
    browser::showKeyboard(place.x, place.y, place.w, place.h);
#endif
}

SdlWindowPlatform::~SdlWindowPlatform() = default;

PlatformEvents SdlWindowPlatform::poll() {
    PlatformEvents out;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        parts_->gamepad.handle(event);
        // Sizes are read per event: a resize may come between two clicks.
        ScreenSize points;
        SDL_GetWindowSize(parts_->window.get(), &points.width, &points.height);
        parts_->events.setSizes(points, screenSize());
        if (parts_->events.translate(event, out) == SdlEventTranslator::Request::ToggleFullscreen) toggleFullscreen();
    }
    GamepadState pad = parts_->gamepad.state();
    std::set<std::string> held = parts_->events.heldKeys();
    if (pad.connected) addGamepadKeys(held, pad.leftStick, pad.held(GamepadButton::South));
    for (const PointerEvent& e : parts_->keys.update(held, screenSize())) out.pointers.push_back(e);
    out.heldKeys = std::move(held);
    addGamepadNavigation(parts_->lastPad, pad, out);
    parts_->lastPad = pad;
    if (pad.connected) out.stick = pad.leftStick;
    if (observer_) observer_(out);
    parts_->overlay.intercept(out, screenSize());
    parts_->services.simulatedAds().tick(parts_->lastDelta, out);
    return out;
}

void SdlWindowPlatform::setKeyTouches(KeyTouches keys) { parts_->keys = std::move(keys); }

ScreenSize SdlWindowPlatform::screenSize() const {
    ScreenSize size;
    SDL_GetRendererOutputSize(parts_->renderer, &size.width, &size.height);
    return size;
}

// The display may change as the window moves, and minimised it shows nothing.
void SdlWindowPlatform::paceFrame() {
    SDL_Window* window = parts_->window.get();
    SDL_DisplayMode mode{};
    const bool known = SDL_GetWindowDisplayMode(window, &mode) == 0;
    parts_->cap.setDisplay(known ? mode.refresh_rate : 0, parts_->drawing.presentWaits);
    parts_->cap.setShown((SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0);
    parts_->cap.beginFrame();
}

double SdlWindowPlatform::frameDelta() {
#ifndef __EMSCRIPTEN__
    // A browser calls each frame at its display's pace; a wait here would only block the page.
    paceFrame();
#endif
    const Uint64 now = SDL_GetPerformanceCounter();
    // The first frame has nothing to measure; it is given a typical display refresh.
    const double measured = parts_->lastFrame == 0 ? 1.0 / 60
                                                   : double(now - parts_->lastFrame) / double(SDL_GetPerformanceFrequency());
    parts_->lastFrame = now;
    parts_->lastDelta = quantisedFrameSeconds(std::min(measured, options_.maxFrameDelta));
    return parts_->lastDelta;
}

RenderDevice& SdlWindowPlatform::renderDevice() { return parts_->render; }

AudioDevice& SdlWindowPlatform::audioDevice() { return *parts_->audio; }

Services& SdlWindowPlatform::services() { return parts_->services; }

void SdlWindowPlatform::present() {
    parts_->overlay.paint(parts_->render, screenSize());
    // Read back before presenting: afterwards the back buffer's content is undefined.
    parts_->services.frameCapture().takeFrom(parts_->render);
    SDL_RenderPresent(parts_->renderer);
}

void SdlWindowPlatform::toggleFullscreen() {
    SDL_Window* window = parts_->window.get();
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::warning(std::string("cannot switch full screen: ") + SDL_GetError());
}

}  // namespace engine

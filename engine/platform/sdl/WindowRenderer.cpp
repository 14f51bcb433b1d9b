#include "engine/platform/sdl/WindowRenderer.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/platform/sdl/GlProbe.hpp"

namespace engine {
namespace {

// Asked of every renderer here, as the render device draws its frames into a texture.
constexpr Uint32 kTargets = SDL_RENDERER_TARGETTEXTURE;

bool rendererAsked() {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return asked && *asked;
}

RendererPtr softwareRenderer(SDL_Window* window) {
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | kTargets));
}

// Null when the software renderer cannot start either.
RendererPtr softwareInstead(SDL_Window* window, const std::string& gl) {
    RendererPtr software = softwareRenderer(window);
    if (software) Log::info("OpenGL runs on the CPU here (" + gl + "); SDL's software renderer draws instead");
    return software;
}

RendererPtr chooseRenderer(SDL_Window* window, const std::string& probedGl) {
    // Whenever SDL's software renderer draws, be it our choice, SDL's own or the player's, it
    // draws into the window's own framebuffer, with no GPU, real or emulated, in between. An
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still decides.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (rasterisesOnTheCpu(probedGl))
        if (RendererPtr software = softwareInstead(window, probedGl)) return software;
    RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | kTargets));
    if (!renderer) {
        Log::warning(std::string("no accelerated drawing, using software: ") + SDL_GetError());
        return softwareRenderer(window);
    }
    if (rendererAsked()) return renderer;
    // Where nothing was probed (no child process could ask), the renderer itself tells.
    const std::string gl = currentGlRenderer();
    if (!rasterisesOnTheCpu(gl)) return renderer;
    renderer.reset();
    if (RendererPtr software = softwareInstead(window, gl)) return software;
    Log::warning(std::string("no software drawing, staying with OpenGL: ") + SDL_GetError());
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | kTargets));
}

}  // namespace

// Looks for a known name anywhere in the string, since drivers add details around it; case
// matters.
bool rasterisesOnTheCpu(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 4> kCpuRasterisers{"llvmpipe", "softpipe", "Software Rasterizer", "swrast"};
    for (std::string_view name : kCpuRasterisers)
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

std::string glRendererBeforeVideo() { return rendererAsked() ? "" : probeGlRenderer(); }

WindowRenderer openWindowRenderer(SDL_Window* window, const std::string& probedGl) {
    RendererPtr renderer = chooseRenderer(window, probedGl);
    if (!renderer) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // The software renderer claims vsync whenever it was asked for, but its own framebuffer
    // presents at once.
    const bool ownFramebuffer = (info.flags & SDL_RENDERER_SOFTWARE) &&
                                !SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE);
    const bool waits = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !ownFramebuffer;
    Log::info(std::string("Drawing with SDL's ") + info.name + " renderer, vsync " + (waits ? "on" : "off"));
    return {std::move(renderer), waits};
}

}  // namespace engine

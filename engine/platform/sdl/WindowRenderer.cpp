/*
 * Picks the renderer for a window and reports whether presenting really waits for the display. An
 * accelerated renderer is tried first; if its OpenGL turns out to run on the CPU, it is given up
 * for SDL's software renderer, and made anew should that fail. The frame cap relies on the
 * reported wait to decide how to pace the loop.
 */
#include "engine/platform/sdl/WindowRenderer.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Asked of every renderer here, as the render device draws its frames into a texture.
constexpr Uint32 kTargets = SDL_RENDERER_TARGETTEXTURE;

std::string glRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // Without a current OpenGL context the name is empty, which matches no CPU rasteriser, so a
    // renderer of another kind is kept.
    if (!SDL_GL_GetCurrentContext()) return "";
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

RendererPtr softwareRenderer(SDL_Window* window) {
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | kTargets));
}

RendererPtr chooseRenderer(SDL_Window* window) {
    // Whenever SDL's software renderer draws, be it our choice, SDL's own or the player's, it
    // draws into the window's own framebuffer, with no GPU, real or emulated, in between. An
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still decides.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | kTargets));
    if (!renderer) {
        Log::warning(std::string("no accelerated drawing, using software: ") + SDL_GetError());
        return softwareRenderer(window);
    }
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A driver named in the hint is kept even if it draws on the CPU.
    if (asked && *asked) return renderer;
    const std::string gl = glRendererName();
    if (!rasterisesOnTheCpu(gl)) return renderer;
    // A window holds one renderer at a time, so the old one must go before the software one can be
    // created.
    renderer.reset();
    RendererPtr software = softwareRenderer(window);
    if (software) {
        Log::info("OpenGL runs on the CPU here (" + gl + "); SDL's software renderer draws instead");
        return software;
    }
    Log::warning(std::string("no software drawing, staying with OpenGL: ") + SDL_GetError());
    // The first renderer is already destroyed, so staying with OpenGL means creating it again;
    // this may yield null, which openWindowRenderer turns into an exception.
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

WindowRenderer openWindowRenderer(SDL_Window* window) {
    RendererPtr renderer = chooseRenderer(window);
    if (!renderer) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // The software renderer claims vsync whenever it was asked for, but its own framebuffer
    // presents at once.
    const bool ownFramebuffer = (info.flags & SDL_RENDERER_SOFTWARE) &&
                                !SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE);
    // Software drawing with the acceleration hint at "0" counts as not waiting, even when its
    // flags claim vsync.
    const bool waits = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !ownFramebuffer;
    Log::info(std::string("Drawing with SDL's ") + info.name + " renderer, vsync " + (waits ? "on" : "off"));
    return {std::move(renderer), waits};
}

}  // namespace engine

#pragma once
// Which SDL renderer draws the window. An accelerated one wherever the GPU is real. Where OpenGL
// itself runs on the CPU (Mesa's llvmpipe on a machine without a GPU), SDL's software renderer
// drawing straight into the window's own framebuffer costs a fraction of it: a round at 60
// frames/s took 118 % of a core through llvmpipe and 11 % this way (bench/window/window_cpu.py).
// A renderer named in SDL_RENDER_DRIVER is used as asked.
#include <string>
#include <string_view>

#include "engine/platform/sdl/SdlHandles.hpp"

namespace engine {

struct WindowRenderer {
    RendererPtr renderer;
    // Presenting waits for the display; without that the frame cap keeps the pace.
    bool presentWaits = false;
};

// What the choice needs to know before SDL's video starts, so that OpenGL is never loaded into
// the game where it would not draw: its renderer on this display (GlProbe.hpp), unless a renderer
// is named in SDL_RENDER_DRIVER.
std::string glRendererBeforeVideo();

// Throws std::runtime_error when the window cannot be drawn into at all. `probedGl`: what
// glRendererBeforeVideo() found.
WindowRenderer openWindowRenderer(SDL_Window* window, const std::string& probedGl);

// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
bool rasterisesOnTheCpu(std::string_view glRenderer);

}  // namespace engine

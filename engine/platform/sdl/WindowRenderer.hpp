#pragma once
// Which SDL renderer draws the window. An accelerated one wherever the GPU is real. Where OpenGL
// itself runs on the CPU (Mesa's llvmpipe on a machine without a GPU), SDL's software renderer
// drawing straight into the window's own framebuffer costs a fraction of it: a round at 60
// frames/s took 118 % of a core through llvmpipe and 11 % this way (bench/window/window_cpu.py).
// A renderer named in SDL_RENDER_DRIVER is used as asked.
#include <string_view>

#include "engine/platform/sdl/SdlHandles.hpp"

namespace engine {

struct WindowRenderer {
    RendererPtr renderer;
    // Presenting waits for the display; without that the frame cap keeps the pace.
    bool presentWaits = false;
};

// Throws std::runtime_error when the window cannot be drawn into at all.
WindowRenderer openWindowRenderer(SDL_Window* window);

// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
bool rasterisesOnTheCpu(std::string_view glRenderer);

}  // namespace engine

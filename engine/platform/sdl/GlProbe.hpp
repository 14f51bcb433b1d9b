#pragma once
// The name OpenGL gives its renderer on this display, asked in a child process: where it names a
// rasteriser on the CPU the window draws in software, and the GL driver (Mesa's llvmpipe maps
// some 50 MB) is then never loaded into the game. Empty when OpenGL does not start there. Called
// before SDL's video starts in this process; where there are no processes to fork (the browser,
// Android), it is asked in this process, whose GPU is real anyway.
#include <string>

namespace engine {

std::string probeGlRenderer();

// The renderer's name of this thread's current GL context; empty without one.
std::string currentGlRenderer();

}  // namespace engine

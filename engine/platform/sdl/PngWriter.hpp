#pragma once
// Writes a frame as a PNG file. A capture is written while the game waits for it, so the file is
// compressed at zlib's fastest level with one row filter: a fifth of the time libpng's defaults
// take, for a sixth more bytes. The pixels are the same whatever the level.
#include <SDL.h>

#include <string>

namespace engine {

// `rgba` is in SDL_PIXELFORMAT_RGBA32. False, with SDL_GetError() saying why, when it fails.
bool writePng(SDL_Surface& rgba, const std::string& path);

}  // namespace engine

/*
 * Starts SDL_ttf and SDL_image for the first holder and stops them with the last, counted in
 * holders.
 */
#include "engine/platform/sdl/SdlLibraries.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace engine {

namespace {
int holders = 0;

[[noreturn]] void fail(const char* library) {
    throw std::runtime_error(std::string("cannot start ") + library + ": " + SDL_GetError());
}
}  // namespace

SdlLibraries::SdlLibraries() {
    if (holders > 0) {
        ++holders;
        return;
    }
    if (TTF_Init() != 0) fail("SDL_ttf");
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        // A constructor that throws gets no destructor call, so SDL_ttf is stopped here and
        // holders stays 0.
        TTF_Quit();
        fail("SDL_image");
    }
    holders = 1;
}

SdlLibraries::~SdlLibraries() {
    if (--holders > 0) return;
    IMG_Quit();
    TTF_Quit();
}

}  // namespace engine

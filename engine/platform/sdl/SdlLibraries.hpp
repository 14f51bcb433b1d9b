#pragma once
// SDL_ttf and SDL_image, started while at least one holder lives (a window and a headless
// platform may overlap in tests).
namespace engine {

class SdlLibraries {
public:
    // Throws std::runtime_error when a library cannot start.
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace engine

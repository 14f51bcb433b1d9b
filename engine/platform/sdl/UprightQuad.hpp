#pragma once
// A drawn polygon that is an upright rectangle with its picture upright in it, so it can be
// drawn as a plain copy of part of the picture, mirrored or not.
#include <SDL.h>

#include <optional>
#include <vector>

namespace engine {

struct UprightQuad {
    SDL_FRect area;           // on the frame, rows top to bottom
    float u0, v0, u1, v1;     // texture coordinates at the area's left, top, right and bottom
    SDL_RendererFlip flip;    // where u or v run backwards

    // The picture's part that the area shows, in pixels of a picture this big.
    SDL_Rect source(int width, int height) const;
};

// Four corners on two columns and two rows whose texture coordinates follow the columns and
// rows; nothing for anything else (a turned quad, a cut corner).
std::optional<UprightQuad> uprightQuad(const std::vector<SDL_Vertex>& polygon);

}  // namespace engine

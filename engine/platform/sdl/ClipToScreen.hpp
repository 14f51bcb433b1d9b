#pragma once
// Cuts a drawn polygon to the frame before SDL draws it: SDL's software renderer misdraws, and can
// crash on, triangles that reach far outside the frame (a ground tile seen close up).
#include <SDL.h>

#include <vector>

namespace engine {

// The part of a convex polygon inside [-margin, width + margin] x [-margin, height + margin], its
// texture coordinates carried along; empty when nothing of it is inside.
std::vector<SDL_Vertex> clipToScreen(const std::vector<SDL_Vertex>& polygon, float width, float height,
                                     float margin = 1);

}  // namespace engine

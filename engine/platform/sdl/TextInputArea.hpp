#pragma once
// The input method's place for a field: the field's area in drawable pixels from the bottom-left
// corner, as the engine gives it, turned into the window's points from the top-left, as SDL
// takes it (the two differ on high-density displays).
#include <SDL_rect.h>

#include "engine/core/Platform.hpp"

namespace engine {

SDL_Rect textInputRect(const TextArea& area, ScreenSize pixels, ScreenSize points);

}  // namespace engine

#pragma once
// The first game controller plugged in: opened at start or when it arrives, closed when it leaves.
#include <SDL.h>

#include "engine/platform/sdl/GamepadState.hpp"

namespace engine {

class Gamepad {
public:
    // Needs SDL's game controller subsystem started.
    Gamepad();
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Follows controllers being plugged in and out.
    void handle(const SDL_Event& event);
    GamepadState state() const;
    // False when no controller is connected or it cannot rumble.
    bool rumble(int milliseconds);

private:
    void openFirst();
    void close();

    SDL_GameController* controller_ = nullptr;
};

}  // namespace engine

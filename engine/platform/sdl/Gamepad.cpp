/*
 * Keeps at most one SDL controller open and reads its stick and buttons into a GamepadState on
 * request. handle has to be given SDL's device events, as they are what makes controller_ change
 * after construction. While it is null, state reports an unconnected pad and rumble returns false.
 */
#include "engine/platform/sdl/Gamepad.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

// Sticks rest a little off centre; below this the stick counts as let go.
constexpr float deadZone = 0.15f;

// The raw range is -32768 to 32767, so full left lands just below -1 and is clamped.
float axis(SDL_GameController* controller, SDL_GameControllerAxis which) {
    return std::clamp(SDL_GameControllerGetAxis(controller, which) / 32767.0f, -1.0f, 1.0f);
}

// Both axes are judged together: (0.1, 0.1) has length 0.14 and becomes zero, while (0.12, 0.12)
// has 0.17 and passes unscaled.
Vector2 withDeadZone(Vector2 stick) { return stick.length() < deadZone ? Vector2{} : stick; }

// Indexed by GamepadButton, so the order must match that enum. An entry left out would be zero,
// which is SDL's A button.
constexpr std::array<SDL_GameControllerButton, std::size_t(GamepadButton::Count)> sdlButtons{
    SDL_CONTROLLER_BUTTON_A,       SDL_CONTROLLER_BUTTON_B,         SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,       SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT};

}  // namespace

Gamepad::Gamepad() { openFirst(); }

Gamepad::~Gamepad() { close(); }

void Gamepad::openFirst() {
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        controller_ = SDL_GameControllerOpen(i);
        if (controller_) Log::info(std::string("gamepad ") + SDL_GameControllerName(controller_));
    }
}

void Gamepad::close() {
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
}

void Gamepad::handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED && !controller_) openFirst();
    // A removal carries an instance id, not a device index, so it is compared with the open pad's
    // id; another pad leaving changes nothing.
    if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
        event.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_))) {
        close();
        // Another pad still plugged in takes over.
        openFirst();
    }
}

GamepadState Gamepad::state() const {
    GamepadState state;
    if (!controller_) return state;
    state.connected = true;
    // SDL's y axis grows downward.
    state.leftStick = withDeadZone({axis(controller_, SDL_CONTROLLER_AXIS_LEFTX),
                                    -axis(controller_, SDL_CONTROLLER_AXIS_LEFTY)});
    for (std::size_t i = 0; i < sdlButtons.size(); ++i)
        state.buttons[i] = SDL_GameControllerGetButton(controller_, sdlButtons[i]) != 0;
    return state;
}

// Runs both motors at full strength. A negative time becomes 0; converted straight to Uint32 it
// would turn into a very long one.
bool Gamepad::rumble(int milliseconds) {
    return controller_ &&
           SDL_GameControllerRumble(controller_, 0xFFFF, 0xFFFF, Uint32(std::max(0, milliseconds))) == 0;
}

}  // namespace engine

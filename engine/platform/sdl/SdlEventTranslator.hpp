#pragma once
// Turns SDL events into the engine's: the left mouse button is touch 0, each finger on a touch
// screen a touch of its own, Escape and Android's back key the back key, typed text, Backspace and
// Enter the frame's typing, losing focus or being minimised a pause. Positions become pixels from
// the bottom-left corner.
#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Platform.hpp"

namespace engine {

class SdlEventTranslator {
public:
    enum class Request { None, ToggleFullscreen };

    // The window's size in points (mouse coordinates) and its drawable size in pixels.
    void setSizes(ScreenSize windowPoints, ScreenSize drawablePixels);

    // Adds what the event means to `out`.
    Request translate(const SDL_Event& event, PlatformEvents& out);
    // Names of the keys held now ("Up", "W", "Space"); losing focus lets go of them all.
    const std::set<std::string>& heldKeys() const { return held_; }

private:
    void mouse(const SDL_Event& event, PlatformEvents& out);
    void finger(const SDL_Event& event, PlatformEvents& out);
    Request key(const SDL_KeyboardEvent& key, PlatformEvents& out);
    void window(const SDL_WindowEvent& window, PlatformEvents& out);
    void setPaused(bool paused, PlatformEvents& out);
    // The smallest touch id nobody holds, so the first finger of a phone is touch 0.
    int freeTouchId() const;

    ScreenSize points_{1, 1}, pixels_{1, 1};
    bool mouseHeld_ = false;
    std::map<SDL_FingerID, int> fingers_;  // SDL finger → touch id
    bool paused_ = false;
    std::set<std::string> held_;
};

}  // namespace engine

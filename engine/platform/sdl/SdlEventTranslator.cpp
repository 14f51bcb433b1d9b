/*
 * Sorts SDL events by type and adds their meaning to the caller's PlatformEvents, while keeping
 * what must outlast one event: the mouse button, the fingers down, the held keys and the pause
 * state. That memory turns raw events into matched pairs, so a Move or Up is reported for a touch
 * whose Down was. setSizes has to follow the window's size, because pointer positions are scaled
 * by it.
 */
#include "engine/platform/sdl/SdlEventTranslator.hpp"

#include <algorithm>

namespace engine {

namespace {
constexpr int mouseTouch = 0;
}

void SdlEventTranslator::setSizes(ScreenSize windowPoints, ScreenSize drawablePixels) {
    // At least 1 each way, because mouse divides by these sizes.
    points_ = {std::max(1, windowPoints.width), std::max(1, windowPoints.height)};
    pixels_ = drawablePixels;
}

SdlEventTranslator::Request SdlEventTranslator::translate(const SDL_Event& event, PlatformEvents& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: mouse(event, out); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: finger(event, out); break;
        case SDL_KEYDOWN:
            // Skipping repeats also means that a key let go by a focus loss counts as held again
            // only after a fresh press.
            if (!event.key.repeat) held_.insert(SDL_GetKeyName(event.key.keysym.sym));
            return key(event.key, out);
        case SDL_KEYUP: held_.erase(SDL_GetKeyName(event.key.keysym.sym)); break;
        case SDL_TEXTINPUT: out.text.push_back({TextEvent::Kind::Typed, event.text.text}); break;
        case SDL_WINDOWEVENT: window(event.window, out); break;
        case SDL_APP_WILLENTERBACKGROUND: setPaused(true, out); break;
        case SDL_APP_DIDENTERFOREGROUND: setPaused(false, out); break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING: out.quit = true; break;
        default: break;
    }
    return Request::None;
}

void SdlEventTranslator::mouse(const SDL_Event& event, PlatformEvents& out) {
    // A touch screen's fingers arrive on their own; their mouse echo would be a second touch 0.
    if (event.button.which == SDL_TOUCH_MOUSEID) return;
    const bool motion = event.type == SDL_MOUSEMOTION;
    // A motion event carries no single button, so the left-button test applies to presses and
    // releases alone.
    if (!motion && event.button.button != SDL_BUTTON_LEFT) return;
    const int x = motion ? event.motion.x : event.button.x;
    const int y = motion ? event.motion.y : event.button.y;
    // Points become pixels and y is turned over: with 1280 x 720 points on 2560 x 1440 pixels, the
    // mouse at (320, 180) lands at (640, 1080).
    const Vector2 at{float(x) * float(pixels_.width) / float(points_.width),
                     float(pixels_.height) - float(y) * float(pixels_.height) / float(points_.height)};
    if (event.type == SDL_MOUSEBUTTONDOWN && !mouseHeld_) {
        mouseHeld_ = true;
        out.pointers.push_back({PointerEvent::Kind::Down, mouseTouch, at});
    } else if (event.type == SDL_MOUSEBUTTONUP && mouseHeld_) {
        mouseHeld_ = false;
        out.pointers.push_back({PointerEvent::Kind::Up, mouseTouch, at});
    } else if (motion && mouseHeld_) {
        out.pointers.push_back({PointerEvent::Kind::Move, mouseTouch, at});
    }
}

// Tries ids from 0 upwards and ends because finitely many are held. With fingers on 0 and 2 the
// next gets 1; while the mouse button is down, 0 is taken as well.
int SdlEventTranslator::freeTouchId() const {
    for (int id = 0;; ++id) {
        const bool taken = (mouseHeld_ && id == mouseTouch) ||
                           std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; });
        if (!taken) return id;
    }
}

void SdlEventTranslator::finger(const SDL_Event& event, PlatformEvents& out) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    // Finger coordinates are fractions of the window, from its top-left corner.
    const Vector2 at{f.x * float(pixels_.width), (1.0f - f.y) * float(pixels_.height)};
    auto held = fingers_.find(f.fingerId);
    if (event.type == SDL_FINGERDOWN && held == fingers_.end()) {
        const int id = freeTouchId();
        fingers_.emplace(f.fingerId, id);
        out.pointers.push_back({PointerEvent::Kind::Down, id, at});
    } else if (event.type == SDL_FINGERMOTION && held != fingers_.end()) {
        out.pointers.push_back({PointerEvent::Kind::Move, held->second, at});
    } else if (event.type == SDL_FINGERUP && held != fingers_.end()) {
        out.pointers.push_back({PointerEvent::Kind::Up, held->second, at});
        // Erased after the Up event has read the touch id from this entry; from here on the id is
        // free for the next finger.
        fingers_.erase(held);
    }
}

SdlEventTranslator::Request SdlEventTranslator::key(const SDL_KeyboardEvent& key, PlatformEvents& out) {
    // Backspace alone acts on auto-repeat, so holding it deletes on, while a held Escape or arrow
    // counts once.
    if (key.repeat && key.keysym.sym != SDLK_BACKSPACE) return Request::None;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: out.backKey = true; break;
        // Handed back as the return value, through translate, instead of being written to the
        // frame's events.
        case SDLK_F11: return Request::ToggleFullscreen;
        case SDLK_UP: out.navigation.push_back(NavigationKey::Up); break;
        case SDLK_DOWN: out.navigation.push_back(NavigationKey::Down); break;
        case SDLK_LEFT: out.navigation.push_back(NavigationKey::Left); break;
        case SDLK_RIGHT: out.navigation.push_back(NavigationKey::Right); break;
        case SDLK_TAB:
            out.navigation.push_back((key.keysym.mod & KMOD_SHIFT) ? NavigationKey::Previous : NavigationKey::Next);
            break;
        case SDLK_BACKSPACE: out.text.push_back({TextEvent::Kind::Backspace, {}}); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: out.text.push_back({TextEvent::Kind::Enter, {}}); break;
        default: break;
    }
    return Request::None;
}

void SdlEventTranslator::window(const SDL_WindowEvent& window, PlatformEvents& out) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            held_.clear();  // the key-up events go to another window
            setPaused(true, out);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setPaused(false, out); break;
        default: break;
    }
}

// Losing focus and being minimised come together; the game hears one pause.
void SdlEventTranslator::setPaused(bool paused, PlatformEvents& out) {
    // Reports changes alone: focus lost followed by minimised sets pause once, and a resume
    // without a pause before it sets nothing.
    if (paused == paused_) return;
    paused_ = paused;
    (paused ? out.pause : out.resume) = true;
}

}  // namespace engine

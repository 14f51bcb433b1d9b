#pragma once
// What the engine needs from a platform: events, input, screen, clock, drawing, sound, files.
// The SDL window and the headless driver each fill this in; nothing else knows SDL.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class RenderDevice;
class AudioDevice;
class FileSystem;
class Services;

struct ScreenSize {
    int width = 0, height = 0;
    friend bool operator==(ScreenSize, ScreenSize) = default;
};

// A raw pointer event; positions are pixels from the bottom-left corner of the screen.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind;
    int id;
    Vector2 position;
    // Held by a key that stands in for a finger (KeyTouches), not by a finger or the mouse.
    bool fromKey = false;
};

// Keys that move a visible focus among the controls and press the focused one: arrows and Tab
// (Shift+Tab back) on a keyboard, the d-pad on a gamepad; Enter or the gamepad's A presses.
enum class NavigationKey { Up, Down, Left, Right, Next, Previous, Press };
// Typing, for the focused input field: text (UTF-8, one or more characters), a backspace (key
// repeats included), enter.
struct TextEvent {
    enum class Kind { Typed, Backspace, Enter };
    Kind kind;
    std::string text;  // only for Typed
    friend bool operator==(const TextEvent&, const TextEvent&) = default;
};

// Where a focused input field lies on screen, in pixels from the bottom-left corner.
struct TextArea {
    Vector2 min, max;
    friend bool operator==(const TextArea&, const TextArea&) = default;
};

// Everything that happened since the previous frame.
struct PlatformEvents {
    bool pause = false;
    bool resume = false;
    bool quit = false;
    bool backKey = false;
    std::vector<PointerEvent> pointers;
    std::vector<NavigationKey> navigation;  // in the order they went down
    // In the order it was typed.
    std::vector<TextEvent> text;
    // A gamepad's left stick now, each axis in [-1, 1], y up; nothing while no gamepad is connected.
    std::optional<Vector2> stick;
    // The keys held now, by the platform's names ("W", "Space", "E"); the bound ones also hold
    // touches (fromKey) among the pointers.
    std::set<std::string> heldKeys;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual PlatformEvents poll() = 0;
    virtual ScreenSize screenSize() const = 0;
    // Duration of the frame about to run: fixed when headless, measured and capped in a window.
    virtual double frameDelta() = 0;
    virtual RenderDevice& renderDevice() = 0;
    virtual AudioDevice& audioDevice() = 0;
    virtual FileSystem& files() = 0;
    virtual Services& services() = 0;
    // Shows the drawn frame (a window) or keeps it for capture (headless).
    virtual void present() = 0;
    // Told whenever an input field takes or gives up the typing: while `field` is set the
    // platform delivers text (a phone raises its on-screen keyboard, an input method places its
    // candidates by the field); without one it stops. Headless typing comes from the script.
    virtual void textInput(const std::optional<TextArea>& field) { (void)field; }
    // Called in every poll with the frame's input as it came in, before the platform itself
    // takes a part of it (an advert's overlay): what a recording keeps to replay the session.
    virtual void observeInput(std::function<void(const PlatformEvents&)> observer) { (void)observer; }
};

}  // namespace engine

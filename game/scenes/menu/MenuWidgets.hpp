#pragma once
// Helpers that build the menu's panels: each panel is a world canvas at the camera height that
// shows it, and its widgets are in world units around its centre.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/core/Message.hpp"

namespace engine {
class GameObject;
class Resources;
class Scene;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace zorvik::menuscene {

// Widget sizes, world units; the camera shows 10 units of height.
inline constexpr engine::Vector2 kButton{4.6f, 0.85f};
inline constexpr engine::Vector2 kWideButton{7.2f, 0.85f};
inline constexpr float kCaptionSize = 0.3f;
inline constexpr float kTitleSize = 0.55f;
inline constexpr float kBodySize = 0.3f;
// A panel's backdrop: it covers the view of any landscape screen the fit chooses (up to 6.86
// units half height at 5:4) and stays clear of the neighbouring panels, 15 units above or below
// and 25 aside.
inline constexpr engine::Vector2 kBackdrop{25, 15};
// What of a panel must be seen on every screen, world units either side of its centre: its
// widgets reach 8 units aside, and their texts 4.95 up and down (a title in two lines).
inline constexpr engine::Vector2 kPanelLayoutHalf{8, 4.95f};

struct MenuBuild {
    engine::Scene& scene;
    engine::Resources& resources;
    engine::GameObject& controller;  // "Funkcje+AktualnaWersja"
    engine::GameObject& support;     // the object of the support behaviour

    // A panel centred at (x, y) on a backdrop that covers the view; `depth` places the backdrop.
    engine::GameObject& panel(const std::string& name, engine::Vector2 at, float depth = 1);
    // A text showing row `row` (none for -1); `tagged` texts are reset by the language relay,
    // so number labels are not.
    engine::GameObject& text(engine::GameObject& parent, const std::string& name, int row, engine::Vector2 at,
                             float size, float width, bool tagged = true);
    // A picture button with a caption of row `row` named name + " Label" (or `captionName`).
    engine::GameObject& button(engine::GameObject& parent, const std::string& name, int row, engine::Vector2 at,
                               engine::Vector2 size, std::function<void()> onClick,
                               const std::string& captionName = {}, bool taggedCaption = true);
    engine::GameObject& image(engine::GameObject& parent, const std::string& name, std::string_view sprite,
                              engine::Vector2 at, engine::Vector2 size);
    // A click that sends a message by name to `target`, as a script's `send` would.
    static std::function<void()> send(engine::GameObject& target, std::string_view message, engine::MessageArg arg = {});
    std::function<void()> toMenu(std::string_view message, engine::MessageArg arg = {}) const {
        return send(controller, message, std::move(arg));
    }
    // A click that does `first`, then `then`: a control bound to two operations.
    static std::function<void()> both(std::function<void()> first, std::function<void()> then) {
        return [first = std::move(first), then = std::move(then)] {
            first();
            then();
        };
    }
};

}  // namespace zorvik::menuscene

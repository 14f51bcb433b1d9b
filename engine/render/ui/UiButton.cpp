#include "engine/render/ui/UiButton.hpp"

namespace engine {

void UiButton::click(Vector2) {
    // A copy: the handler may replace the button's own handler or destroy it.
    if (std::function<void()> handler = onClick) handler();
}

}  // namespace engine

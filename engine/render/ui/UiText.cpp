#include "engine/render/ui/UiText.hpp"

#include <algorithm>

#include "engine/render/Quad.hpp"

namespace engine {

PlacedText UiText::place(RenderDevice& device, const View& view) const {
    TextBox box{{}, size(), wrap, alignment, verticalAlignment, fit};
    return layoutText(device, view, transform(), text, {fontSize, bold, italic}, box);
}

float UiText::boundsRadius(RenderDevice& device, const View& view) const {
    // A text may overflow its rectangle downwards or sideways.
    PlacedText placed = place(device, view);
    return std::max(UiWidget::boundsRadius(device, view), cornerRadius(transform(), placed.centre, placed.size));
}

void UiText::draw(RenderDevice& device, const View& view) const {
    drawText(device, view, transform(), place(device, view), color);
}

}  // namespace engine

/*
 * Lays out and draws a string within a widget's rectangle, in one of two ways. Normally place()
 * lays out the whole text, and both the drawing and the bounds use that layout. With a lineBand
 * set, the text is cut at its line breaks and each shown line is laid out alone, stepping down by
 * lineHeight() from the top edge.
 */
#include "engine/render/ui/UiText.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/Transform.hpp"
#include "engine/render/Quad.hpp"

namespace engine {

PlacedText UiText::place(RenderDevice& device, const View& view) const {
    TextBox box{{}, size(), wrap, alignment, verticalAlignment, fit};
    return layoutText(device, view, transform(), text, {fontSize, bold, italic}, box);
}

// Measured on a fixed sample with a tall letter and a descender, so the step is the same for every
// line, even an empty one.
float UiText::lineHeight(RenderDevice& device, const View& view) const {
    TextBox box{{}, size(), false, alignment, VerticalAlign::Top};
    return layoutText(device, view, transform(), "Ag", {fontSize, bold, italic}, box).size.y;
}

float UiText::boundsRadius(RenderDevice& device, const View& view) const {
    if (lineBand) {
        const float lines = float(std::count(text.begin(), text.end(), '\n') + 1);
        const float h = lines * lineHeight(device, view);
        // The block hangs from the top edge: with height 100 and three lines of 20, h is 60 and
        // its centre lies at 50 - 30 = 20.
        return std::max(UiWidget::boundsRadius(device, view),
                        cornerRadius(transform(), {0, height * 0.5f - h * 0.5f}, {width, h}));
    }
    // A text may overflow its rectangle downwards or sideways.
    PlacedText placed = place(device, view);
    return std::max(UiWidget::boundsRadius(device, view), cornerRadius(transform(), placed.centre, placed.size));
}

void UiText::draw(RenderDevice& device, const View& view) const {
    if (lineBand) return drawBandedLines(device, view);
    drawText(device, view, transform(), place(device, view), color);
}

void UiText::drawBandedLines(RenderDevice& device, const View& view) const {
    const float step = lineHeight(device, view);
    if (step <= 0) return;
    const std::string_view all = text;
    float top = height * 0.5f;
    // A begin equal to the size is still a line, as in the count of boundsRadius: "a\n" gives
    // begins 0 and 2, then 3 ends the loop.
    for (std::size_t begin = 0; begin <= all.size(); top -= step) {
        const std::size_t end = std::min(all.find('\n', begin), all.size());
        const float a = transform().transformPoint({0, top, 0}).y, b = transform().transformPoint({0, top - step, 0}).y;
        const float high = std::max(a, b), low = std::min(a, b);
        // On an object turned upside down a is below b and later lines lie higher, so the loop
        // must go on.
        if (high < lineBand->bottom && a > b) return;  // the lines below lie lower still
        if (low >= lineBand->bottom && high <= lineBand->top && end > begin) {
            TextBox box{{0, top - step * 0.5f}, {width, step}, false, alignment, VerticalAlign::Middle};
            drawText(device, view, transform(),
                     layoutText(device, view, transform(), std::string(all.substr(begin, end - begin)),
                                {fontSize, bold, italic}, box),
                     color);
        }
        begin = end + 1;
    }
}

}  // namespace engine

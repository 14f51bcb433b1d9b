#pragma once
// A text widget: wraps to its width and sits in its rectangle by its alignment.
#include <optional>
#include <string>

#include "engine/render/RenderDevice.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/render/ui/UiWidget.hpp"

namespace engine {

class UiText : public ComponentOf<UiText, UiWidget> {
public:
    std::string text;
    Color color{0.196f, 0.196f, 0.196f, 1};
    float fontSize = 14;  // em size, canvas units
    bool bold = false;
    bool italic = false;
    TextAlign alignment = TextAlign::Left;
    VerticalAlign verticalAlignment = VerticalAlign::Top;
    // Lines break at the width (when it is above 0); without wrapping a long line runs past the rectangle.
    bool wrap = true;
    // The text is made to lie inside the rectangle: wrapped, and drawn smaller when still too large.
    bool fit = false;
    // A long list: only the lines that lie whole inside this band of world heights are drawn, each
    // line a picture of its own, so a page of hundreds of lines costs what shows. The lines then
    // never wrap and start at the top of the rectangle; the band stays put while the text moves.
    struct LineBand {
        float bottom, top;
    };
    std::optional<LineBand> lineBand;

    float boundsRadius(RenderDevice& device, const View& view) const override;
    void draw(RenderDevice& device, const View& view) const override;
    // Where the text lies, local units, as it is drawn in this view.
    PlacedText place(RenderDevice& device, const View& view) const;
    // The height of one line, in the rectangle's units.
    float lineHeight(RenderDevice& device, const View& view) const;
    void drawBandedLines(RenderDevice& device, const View& view) const;
};

}  // namespace engine

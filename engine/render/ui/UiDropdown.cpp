/*
 * Shows the chosen option as a caption row and, while open, one row per option below it.
 * Everything is measured in local units from the caption's centre, and drawing, hit testing and
 * bounds share that layout. A click first opens the list; the next one closes it and, if it lands
 * on an option, goes through setValue, which notifies on a real change.
 */
#include "engine/render/ui/UiDropdown.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/render/Quad.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/render/View.hpp"

namespace engine {
namespace {

// Room between the edge of a row and its text, as a share of the row's height.
constexpr float kPadding = 0.25f;

}  // namespace

int UiDropdown::clamped(int value) const {
    // An empty list gives 0, which is then no valid index, so callers must check for options
    // before using it.
    if (options.empty()) return 0;
    return std::clamp(value, 0, int(options.size()) - 1);
}

void UiDropdown::setValue(int value) {
    int before = value_;
    setValueWithoutNotify(value);
    // Compared after clamping, so a value past the end does not notify when the last option is
    // already chosen.
    if (value_ != before && onValueChanged) {
        std::function<void(int)> handler = onValueChanged;  // the handler may replace it
        handler(value_);
    }
}

void UiDropdown::setValueWithoutNotify(int value) { value_ = clamped(value); }

// The list hangs below the caption, one row of the caption's height per option.
Vector2 UiDropdown::optionCentre(int index) const { return {0, -height * float(index + 1)}; }
Vector2 UiDropdown::listSize() const { return {width, height * float(options.size())}; }
// The middle of all rows: with height 30 and 3 options the rows lie at -30, -60 and -90, and this
// gives -60.
Vector2 UiDropdown::listCentre() const { return {0, -height * 0.5f * float(options.size() + 1)}; }

int UiDropdown::optionAt(Vector2 local) const {
    if (!expanded_ || std::fabs(local.x) > width * 0.5f || local.y >= -height * 0.5f) return -1;
    // Rows count from the caption's lower edge: with height 30, y = -50 gives 35 / 30, so index 1.
    int index = int(std::floor((-height * 0.5f - local.y) / height));
    return index < int(options.size()) ? index : -1;
}

// The open list counts as part of the widget, or touches on its rows would miss it.
bool UiDropdown::contains(Vector2 local) const { return UiWidget::contains(local) || optionAt(local) >= 0; }

void UiDropdown::click(Vector2 local) {
    if (!expanded_) {
        expanded_ = true;
        return;
    }
    // Looked up before closing, since optionAt finds nothing in a closed list. A click on the
    // caption gives -1 and only closes. The list is already closed when the change handler runs.
    int index = optionAt(local);
    expanded_ = false;
    if (index >= 0) setValue(index);
}

float UiDropdown::boundsRadius(RenderDevice& device, const View& view) const {
    if (!expanded_) return UiWidget::boundsRadius(device, view);
    return std::max(UiWidget::boundsRadius(device, view), cornerRadius(transform(), listCentre(), listSize()));
}

void UiDropdown::drawRow(RenderDevice& device, const View& view, Vector2 centre, const std::string& text,
                         Color fill) const {
    device.fillQuad(screenCorners(transform(), view, centre, size()), fill);
    float pad = height * kPadding;
    TextBox box{centre, {width - 2 * pad, height}, false, TextAlign::Left, VerticalAlign::Middle};
    drawText(device, view, transform(), layoutText(device, view, transform(), text, {fontSize, false, false}, box),
             textColor);
}

void UiDropdown::draw(RenderDevice& device, const View& view) const {
    // Clamped again because options is public and may have shrunk since the value was set.
    std::string caption = options.empty() ? std::string() : options[std::size_t(clamped(value_))];
    drawRow(device, view, {}, caption, color);
    // A small downward triangle at the right end: a quad whose top corners meet.
    float a = height * 0.15f, x = width * 0.5f - height * 0.5f;
    auto t = [&](float px, float py) { return view.toScreen(transform().transformPoint({px, py, 0})); };
    device.fillQuad({t(x, -a), t(x, -a), t(x + a, a), t(x - a, a)}, textColor);
    if (!expanded_) return;
    for (int i = 0; i < int(options.size()); ++i)
        drawRow(device, view, optionCentre(i), options[std::size_t(i)], i == value_ ? chosenColor : listColor);
}

}  // namespace engine

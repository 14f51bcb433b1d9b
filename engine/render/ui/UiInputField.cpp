#include "engine/render/ui/UiInputField.hpp"

#include "common/text/Utf8.hpp"
#include "engine/render/Quad.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/TextLayout.hpp"

namespace engine {
namespace {

// Room between the field's edge and its text, as a share of its height.
constexpr float kPadding = 0.25f;

}  // namespace

void UiInputField::click(Vector2) { focused_ = true; }

void UiInputField::onLiveChanged(bool live) {
    // A field that goes away loses its focus quietly: its owner may be in the middle of destruction.
    if (!live) focused_ = false;
}

// A field switched off while it had the focus takes no more typing.
void UiInputField::type(std::string_view utf8) {
    if (!focused_ || !interactable) return;
    std::string added = zorvik::text::printable(utf8);
    if (characterLimit > 0) {
        std::size_t have = zorvik::text::length(text);
        std::size_t room = have < std::size_t(characterLimit) ? std::size_t(characterLimit) - have : 0;
        added = std::string(zorvik::text::prefix(added, room));
    }
    if (added.empty()) return;
    text += added;
    changed();
}

void UiInputField::backspace() {
    if (!focused_ || !interactable || text.empty()) return;
    text = std::string(zorvik::text::dropLast(text));
    changed();
}

void UiInputField::changed() {
    if (std::function<void(const std::string&)> handler = onValueChanged) handler(text);
}

void UiInputField::endEdit() {
    if (!focused_) return;
    focused_ = false;
    if (std::function<void(const std::string&)> handler = onEndEdit) handler(text);
}

std::string UiInputField::shownText() const {
    std::string shown = password ? std::string(zorvik::text::length(text), '*') : text;
    // A caret that does not blink, so that screenshots of a frame are repeatable.
    return focused_ ? shown + "|" : shown;
}

void UiInputField::draw(RenderDevice& device, const View& view) const {
    device.fillQuad(screenCorners(transform(), view, {}, size()), color);
    bool empty = text.empty() && !focused_;
    float pad = height * kPadding;
    TextBox box{{}, {width - 2 * pad, height}, false, TextAlign::Left, VerticalAlign::Middle};
    PlacedText placed =
        layoutText(device, view, transform(), empty ? placeholder : shownText(), {fontSize, false, false}, box);
    drawText(device, view, transform(), placed, empty ? placeholderColor : textColor);
}

}  // namespace engine

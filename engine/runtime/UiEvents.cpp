/*
 * Turns a frame's touches and text events into calls on widgets. A touch that begins stores a
 * press under its finger; when it ends, the press is removed, and the widget is clicked if the
 * touch is still over it. Clicks decide which field has the typing focus and which list counts as
 * open, and later touches and keys act on those two. Presses, focus and open list last across
 * frames as component references, so each use fetches the widget again and allows for null.
 */
#include "engine/runtime/UiEvents.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Quad.hpp"
#include "engine/render/ui/UiDropdown.hpp"
#include "engine/render/ui/UiInputField.hpp"

namespace engine {

std::vector<int> UiEvents::dispatch(Scene& scene, const Input& input, RenderDevice& device) {
    std::vector<int> consumed;
    // Collected at the first hit test and shared by the touches after it, so a frame in which no
    // touch begins or ends on a held press does not pay for it.
    std::optional<DrawList> list;
    auto hit = [&](Vector2 pixel) {
        if (!list) list = collectDrawList(scene, input.screen(), device);
        return hitAt(*list, pixel);
    };
    for (const Touch& touch : input.touches()) {
        // Read before the phases are handled, because an ending or cancelled touch loses its press
        // below. The finger must still be reported as consumed in that last frame.
        bool held = holds(touch.fingerId);
        if (touch.phase == TouchPhase::Began) began(touch.fingerId, hit(touch.position));
        else if (touch.phase == TouchPhase::Ended && held) {
            ended(touch.fingerId, hit(touch.position));
            list.reset();  // the click may have changed the scene
        } else if (touch.phase == TouchPhase::Canceled)
            std::erase_if(presses_, [&](const Press& p) {
                if (p.finger != touch.fingerId) return false;
                if (UiWidget* widget = p.widget.get()) widget->setHeld(false);
                return true;
            });
        if (held || holds(touch.fingerId)) consumed.push_back(touch.fingerId);
    }
    // After the touches, so that a field focused this frame takes this frame's typing.
    untaken_.clear();
    for (std::size_t i = 0; i < input.text().size(); ++i)
        if (!typed(input.text()[i])) untaken_.push_back(i);
    return consumed;
}

// Backspace and Enter count as taken even when no field has the focus; only typed text can come
// back false.
bool UiEvents::typed(const TextEvent& e) {
    switch (e.kind) {
        case TextEvent::Kind::Typed: return typeText(e.text);
        case TextEvent::Kind::Backspace: keyBackspace(); break;
        case TextEvent::Kind::Enter: keySubmit(); break;
    }
    return true;
}

UiEvents::Hit UiEvents::hitAt(const DrawList& list, Vector2 pixel) const {
    // Walks the list backwards, since what is drawn last lies in front. A widget that takes no
    // touches is passed over, so one behind it can be hit.
    for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
        auto* widget = dynamic_cast<UiWidget*>(it->drawable);
        if (!widget || !widget->takesTouches()) continue;
        const Transform& t = widget->transform();
        Vector3 scale = t.lossyScale();
        if (scale.x == 0 || scale.y == 0) continue;  // shrunk away: nothing to touch
        // The pixel goes through the item's own view into the widget's local space, where contains
        // can compare it with the unscaled size.
        Vector2 local = t.inverseTransformPoint(it->view.toWorld(pixel, t.position())).xy();
        if (widget->contains(local)) return {widget, local};
    }
    return {};
}

bool UiEvents::holds(int finger) const {
    return std::any_of(presses_.begin(), presses_.end(), [&](const Press& p) { return p.finger == finger; });
}

void UiEvents::began(int finger, const Hit& hit) {
    UiInputField* field = focused_.get();
    // A touch on anything but the focused field ends its edit, including a touch that hits no
    // widget.
    if (field && hit.widget != field) endEdit();
    UiDropdown* open = open_.get();
    if (open && open->expanded() && hit.widget != open) {
        // A touch beside an open list only closes it, as a tap beside a menu does.
        open->hide();
        open_.reset();
        // The empty press keeps the finger consumed until it lifts, so no shape behind is pressed,
        // and its end clicks nothing.
        presses_.push_back({finger, {}});
        return;
    }
    if (!hit.widget) return;
    presses_.push_back({finger, ComponentRef<UiWidget>(*hit.widget)});
    hit.widget->setHeld(true);
}

void UiEvents::ended(int finger, const Hit& hit) {
    // The result is used unchecked: dispatch calls this only for a finger that has a press.
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.finger == finger; });
    UiWidget* pressed = it->widget.get();
    presses_.erase(it);
    // Released before the click, so a button's handler already sees pressed() as false.
    if (pressed) pressed->setHeld(false);
    if (pressed && pressed == hit.widget) clicked(*pressed, hit.local);
}

void UiEvents::clicked(UiWidget& widget, Vector2 local) {
    widget.click(local);
    if (auto* dropdown = dynamic_cast<UiDropdown*>(&widget))
        open_ = dropdown->expanded() ? ComponentRef<UiDropdown>(*dropdown) : ComponentRef<UiDropdown>();
    if (auto* field = dynamic_cast<UiInputField*>(&widget); field && field->focused())
        focused_ = ComponentRef<UiInputField>(*field);
}

void UiEvents::press(UiWidget& widget) {
    // Matches a touch: moving to another widget ends the edit, while pressing the focused field
    // again keeps it.
    if (focused_.get() != &widget) endEdit();
    clicked(widget, {0, 0});
}

bool UiEvents::closeOpenList() {
    UiDropdown* open = open_.get();
    // Cleared even when the answer is false, which drops a list that has closed by itself or is
    // gone.
    open_.reset();
    if (!open || !open->expanded()) return false;
    open->hide();
    return true;
}

void UiEvents::endEdit() {
    if (UiInputField* field = focused_.get()) field->endEdit();
    focused_.reset();
}

bool UiEvents::typeText(std::string_view utf8) {
    UiInputField* field = focused_.get();
    // A field in an inactive object takes nothing. True means a field was there to type into, even
    // if its character limit left no room for the text.
    if (!wantsText() || !field->gameObject().activeInHierarchy()) return false;
    field->type(utf8);
    return true;
}

void UiEvents::keyBackspace() {
    if (UiInputField* field = focused_.get()) field->backspace();
}

void UiEvents::keySubmit() { endEdit(); }

std::optional<TextArea> UiEvents::typingArea(const Scene& scene, ScreenSize screen, RenderDevice& device) const {
    UiInputField* field = focused_.get();
    if (!wantsText()) return std::nullopt;
    for (const DrawItem& item : collectDrawList(scene, screen, device).items) {
        if (item.drawable != field) continue;
        // Starts inside out, so the first corner replaces both ends. Corners spanning (100, 40) to
        // (300, 80) leave exactly those as min and max.
        TextArea area{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (Vector2 corner : screenCorners(field->transform(), item.view, {}, field->size())) {
            area.min = {std::min(area.min.x, corner.x), std::min(area.min.y, corner.y)};
            area.max = {std::max(area.max.x, corner.x), std::max(area.max.y, corner.y)};
        }
        return area;
    }
    // Focused but out of view: typing still goes to it, the input method just has no place.
    return TextArea{};
}

bool UiEvents::wantsText() const {
    UiInputField* field = focused_.get();
    // The field is asked as well, because it drops its own focus when it stops being live while
    // this reference may still point to it.
    return field && field->focused() && field->interactable;
}

}  // namespace engine

#include "engine/runtime/UiFocus.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/EngineContext.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/View.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiDropdown.hpp"
#include "engine/runtime/UiEvents.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiInputField.hpp"

namespace engine {

namespace {

// Rows closer than this many pixels count as one row of the reading order.
constexpr float kRowTolerance = 8;
// Sideways offsets weigh this much more than distance along the key's direction.
constexpr float kSidewaysWeight = 3;
// The frame's bars, as a share of the control's height.
constexpr float kFrameThickness = 0.1f;

bool takesFocus(const UiWidget& w) {
    if (!w.keyFocus || !w.isActiveAndEnabled() || !w.takesTouches()) return false;
    return dynamic_cast<const UiButton*>(&w) || dynamic_cast<const UiDropdown*>(&w) ||
           dynamic_cast<const UiInputField*>(&w);
}

std::optional<Vector2> pixelOf(const UiWidget& w, const Scene& scene, ScreenSize screen) {
    const Canvas* canvas = w.canvas();
    if (!canvas || !canvas->isActiveAndEnabled()) return std::nullopt;
    Vector3 at = w.transform().position();
    if (canvas->mode == Canvas::Mode::ScreenOverlay) return View::onCanvas(canvas->transform(), screen).toScreen(at);
    const Camera* camera = Camera::main(scene);
    if (!camera) return std::nullopt;
    return camera->worldToScreen(at, screen);
}

bool onScreen(Vector2 p, ScreenSize s) { return p.x >= 0 && p.y >= 0 && p.x <= float(s.width) && p.y <= float(s.height); }

// Top to bottom, then left to right.
bool readsBefore(Vector2 a, Vector2 b) {
    if (std::fabs(a.y - b.y) > kRowTolerance) return a.y > b.y;
    return a.x < b.x;
}

}  // namespace

std::vector<UiFocus::Candidate> UiFocus::candidates() const {
    ScreenSize screen = input().screen();
    std::vector<Candidate> out;
    for (const auto& object : scene()->objects()) {
        if (!object->activeInHierarchy() || object->destroyed()) continue;
        for (UiWidget* w : object->getComponents<UiWidget>())
            if (takesFocus(*w))
                if (auto p = pixelOf(*w, *scene(), screen); p && onScreen(*p, screen)) out.push_back({w, *p});
    }
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) { return readsBefore(a.pixel, b.pixel); });
    return out;
}

void UiFocus::update() {
    std::vector<NavigationKey> keys = input().navigation();
    // Enter comes as typing; while a field had the typing it was that field's, which has ended.
    for (const TextEvent& e : input().text())
        if (e.kind == TextEvent::Kind::Enter && !typingBefore_) keys.push_back(NavigationKey::Press);
    handleKeys(keys);
    typingBefore_ = engine().ui().wantsText();
}

void UiFocus::handleKeys(const std::vector<NavigationKey>& keys) {
    if (keys.empty()) {
        // A control that left the view (the camera moved to another panel) loses the focus.
        if (UiWidget* w = focused_.get()) {
            std::vector<Candidate> all = candidates();
            if (std::none_of(all.begin(), all.end(), [&](const Candidate& c) { return c.widget == w; })) focus(nullptr);
        }
        return;
    }
    for (NavigationKey key : keys) handle(key);
}

void UiFocus::handle(NavigationKey key) {
    UiEvents& ui = engine().ui();
    if (ui.wantsText()) {
        // While a field takes the typing, Enter ends it and the arrows belong to the field.
        if (key == NavigationKey::Press) ui.keySubmit();
        if (key != NavigationKey::Next && key != NavigationKey::Previous) return;
        ui.keySubmit();
    }
    std::vector<Candidate> all = candidates();
    if (all.empty()) return focus(nullptr);
    auto current = std::find_if(all.begin(), all.end(), [&](const Candidate& c) { return c.widget == focused_.get(); });
    // The first key only shows where the focus is.
    if (current == all.end()) return focus(all.front().widget);
    switch (key) {
        case NavigationKey::Up: return move(all, {0, 1});
        case NavigationKey::Down: return move(all, {0, -1});
        case NavigationKey::Left: return move(all, {-1, 0});
        case NavigationKey::Right: return move(all, {1, 0});
        case NavigationKey::Next: return step(all, 1);
        case NavigationKey::Previous: return step(all, -1);
        case NavigationKey::Press: return activate(*current->widget);
    }
}

void UiFocus::move(const std::vector<Candidate>& all, Vector2 direction) {
    Vector2 from{};
    for (const Candidate& c : all)
        if (c.widget == focused_.get()) from = c.pixel;
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const Candidate& c : all) {
        Vector2 v = c.pixel - from;
        float along = v.x * direction.x + v.y * direction.y;
        if (along <= 1) continue;
        float sideways = std::fabs(v.x * direction.y - v.y * direction.x);
        float score = along + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    if (best) focus(best->widget);
}

void UiFocus::step(const std::vector<Candidate>& all, int by) {
    int n = int(all.size());
    for (int i = 0; i < n; ++i)
        if (all[std::size_t(i)].widget == focused_.get()) return focus(all[std::size_t(((i + by) % n + n) % n)].widget);
}

void UiFocus::activate(UiWidget& widget) {
    // A list goes to its next choice; buttons click and fields take the typing, as a touch does.
    if (auto* list = dynamic_cast<UiDropdown*>(&widget)) {
        if (!list->options.empty()) list->setValue((list->value() + 1) % int(list->options.size()));
        return;
    }
    engine().ui().press(widget);
}

void UiFocus::focus(UiWidget* widget) {
    focused_ = widget ? ComponentRef<UiWidget>(*widget) : ComponentRef<UiWidget>();
    placeFrame();
}

void UiFocus::onDisable() { focus(nullptr); }

// Four bars just outside the control, on its own canvas so they move and sort with it.
void UiFocus::placeFrame() {
    UiWidget* w = focused_.get();
    GameObject* frame = frame_.get();
    if (!w) {
        if (frame) frame->setActive(false);
        return;
    }
    if (!frame) {
        frame = &scene()->createObject("Focus");
        for (int i = 0; i < 4; ++i) scene()->createObject("Focus " + std::to_string(i), frame).addComponent<UiImage>();
        frame_ = frame;
    }
    frame->transform().setParent(&w->transform(), false);
    frame->transform().setLocalPosition({0, 0, -0.02f});
    frame->setActive(true);
    float t = w->height * kFrameThickness, hw = w->width / 2 + t, hh = w->height / 2 + t;
    const Vector3 at[4] = {{0, hh, 0}, {0, -hh, 0}, {-hw, 0, 0}, {hw, 0, 0}};
    const Vector2 size[4] = {{hw * 2 + t, t}, {hw * 2 + t, t}, {t, hh * 2 + t}, {t, hh * 2 + t}};
    int i = 0;
    for (Transform* bar : frame->transform().children()) {
        bar->setLocalPosition(at[i]);
        auto* image = bar->gameObject().getComponent<UiImage>();
        image->width = size[i].x;
        image->height = size[i].y;
        image->color = frameColor;
        ++i;
    }
}

}  // namespace engine

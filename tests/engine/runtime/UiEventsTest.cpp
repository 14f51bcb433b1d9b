// Widget touches: click rules of buttons, which widget is in front, the fingers taken from shapes,
// the drop-down list and the text field.
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiDropdown.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "engine/runtime/UiEvents.hpp"
#include "tests/engine/render/RenderTestScene.hpp"

using namespace engine;
using namespace rendertest;

namespace {

// A button 100 x 40 pixels around (200, 100) on a screen canvas, counting its clicks.
struct ButtonScene {
    DeviceWorld world;
    UiButton* button = nullptr;
    int clicks = 0;
    ButtonScene() {
        world.start([&](Scene& s) {
            GameObject& canvas = addCanvas(s, Canvas::Mode::ScreenOverlay);
            button = &addWidget<UiButton>(s, canvas, "Button", {200, 100, 0}, {100, 40});
            // The handler keeps this, so the struct has to stay where it was built for as long as
            // the button can be clicked.
            button->onClick = [this] { ++clicks; };
        });
    }
};

// Runs one frame of widget touches on its own, outside the engine's frame.
std::vector<int> dispatchFrame(DeviceWorld& world, UiEvents& ui, Input& input, std::vector<PointerEvent> pointers) {
    PlatformEvents events;
    events.pointers = std::move(pointers);
    // Has to come before the dispatch, which reads the touches of the frame from input.
    input.beginFrame(events, world.platform.screen);
    // Returns the ids of the fingers that widgets hold in this frame, the ones to be kept from
    // shapes.
    return ui.dispatch(world.scene(), input, world.platform.renderDevice());
}

PointerEvent down(int id, float x, float y) { return {PointerEvent::Kind::Down, id, {x, y}}; }
PointerEvent up(int id, float x, float y) { return {PointerEvent::Kind::Up, id, {x, y}}; }

}  // namespace

TEST(UiEvents, AClickIsATouchThatBeginsAndEndsOnAnInteractableButton) {
    struct Case {
        const char* name;
        Vector2 from, to;
        bool interactable;
        int clicks;
    };
    // The button covers x 150 to 250 and y 80 to 120. So (240, 110) lies on it, (300, 100) beside
    // it, and the edge case uses two opposite corners, which still count as on it.
    const Case cases[] = {
        {"down and up on it", {200, 100}, {240, 110}, true, 1},
        {"down on it, up beside it", {200, 100}, {300, 100}, true, 0},
        {"down beside it, up on it", {300, 100}, {200, 100}, true, 0},
        {"on its edge", {150, 80}, {250, 120}, true, 1},
        {"not interactable", {200, 100}, {200, 100}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonScene scene;
        scene.button->interactable = c.interactable;
        scene.world.platform.down(0, c.from.x, c.from.y);
        scene.world.frames(1);
        // The finger travels in a frame of its own before it lifts, so the third case really drags
        // onto the button and still earns no click.
        scene.world.platform.move(0, c.to.x, c.to.y);
        scene.world.frames(1);
        scene.world.platform.up(0, c.to.x, c.to.y);
        scene.world.frames(1);
        EXPECT_EQ(scene.clicks, c.clicks);
    }
}

// The touch begins while the button can be clicked, so this covers the check made at the release,
// not the one at the start.
TEST(UiEvents, AButtonMadeNotInteractableWhileHeldIsNotClicked) {
    ButtonScene scene;
    scene.world.platform.down(0, 200, 100);
    scene.world.frames(1);
    scene.button->interactable = false;
    scene.world.platform.up(0, 200, 100);
    scene.world.frames(1);
    EXPECT_EQ(scene.clicks, 0);
}

TEST(UiEvents, FingersOnWidgetsAreTakenFromShapesUntilTheyEnd) {
    ButtonScene scene;
    // Separate from the engine's own, so that the returned fingers can be looked at. Which fingers
    // are held is remembered from frame to frame, so the same pair has to serve all the calls
    // below.
    UiEvents ui;
    Input input;
    // Finger 0 lands on the button and finger 1 on empty canvas; only the first is taken.
    EXPECT_EQ(dispatchFrame(scene.world, ui, input, {down(0, 200, 100), down(1, 600, 500)}),
              std::vector<int>{0});
    EXPECT_EQ(dispatchFrame(scene.world, ui, input, {}), std::vector<int>{0});
    // The finger is still listed in the frame in which it ends, so shapes do not get its release
    // either. It is gone from the list one frame later.
    EXPECT_EQ(dispatchFrame(scene.world, ui, input, {up(0, 200, 100)}), std::vector<int>{0});
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_TRUE(dispatchFrame(scene.world, ui, input, {}).empty());

    scene.button->interactable = false;  // the touch goes through to what lies behind
    EXPECT_TRUE(dispatchFrame(scene.world, ui, input, {down(2, 200, 100)}).empty());
}

TEST(UiEvents, TheFrontMostWidgetTakesTheTouch) {
    DeviceWorld world;
    std::vector<std::string> clicked;
    auto button = [&](Scene& s, GameObject& parent, const std::string& name, Vector3 at, Vector2 size) {
        // The name is copied into the handler because the parameter is gone by the time of the
        // click; clicked is shared by reference and collects the order of all the taps.
        addWidget<UiButton>(s, parent, name, at, size).onClick = [&clicked, name] { clicked.push_back(name); };
    };
    world.start([&](Scene& s) {
        addCamera(s);
        GameObject& worldCanvas = addCanvas(s, Canvas::Mode::World);
        // The three depths are created in the order 5, 1, 6. The nearest is neither the first nor
        // the last made, so only a choice by depth gives "Near".
        button(s, worldCanvas, "Far", {0, 0, 5}, {2, 2});
        button(s, worldCanvas, "Near", {0, 0, 1}, {2, 2});
        button(s, worldCanvas, "Farther", {0, 0, 6}, {2, 2});
        GameObject& screen = addCanvas(s, Canvas::Mode::ScreenOverlay);
        button(s, screen, "Lower", {100, 100, 0}, {50, 50});
        // Lower covers x 75 to 125 and Upper 85 to 135: a tap at 100 meets both, one at 80 only
        // Lower.
        button(s, screen, "Upper", {110, 100, 0}, {50, 50});
        // Covers x 390 to 410 and y 320 to 340, in front of the world buttons around the middle of
        // the screen. The tap at (400, 300) passes below it, the one at (410, 330) meets its edge.
        button(s, screen, "OverTheWorld", {400, 330, 0}, {20, 20});
    });
    world.tap(400, 300);  // only the world buttons
    world.tap(410, 330);  // a world button under a screen one
    world.tap(100, 100);  // two screen buttons: the later one is drawn on top
    world.tap(80, 100);   // only the lower one reaches here
    EXPECT_EQ(clicked, (std::vector<std::string>{"Near", "OverTheWorld", "Upper", "Lower"}));
}

TEST(UiEvents, AWorldButtonIsHitWhereTheTurnedCameraShowsIt) {
    DeviceWorld world;
    int clicks = 0;
    world.start([&](Scene& s) {
        addCamera(s, 90);
        GameObject& canvas = addCanvas(s, Canvas::Mode::World);
        addWidget<UiButton>(s, canvas, "Right", {2, 0, 0}, {1, 1}).onClick = [&] { ++clicks; };
    });
    // At 60 pixels a unit the button is 60 pixels wide and its centre two units, or 120 pixels,
    // from the middle of the screen. The unturned and the turned place are far enough apart that
    // one tap cannot meet both.
    world.tap(520, 300);  // where it would be without the turn
    EXPECT_EQ(clicks, 0);
    world.tap(400, 180);  // world right is screen down
    EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, ADropdownOpensOnAClickAndChoosingSetsTheValue) {
    DeviceWorld world;
    UiDropdown* list = nullptr;
    std::vector<int> changes;
    world.start([&](Scene& s) {
        GameObject& canvas = addCanvas(s, Canvas::Mode::ScreenOverlay);
        // The caption is 40 high around y 500, so the rows of the open list have their centres at
        // 460, 420 and 380.
        list = &addWidget<UiDropdown>(s, canvas, "Languages", {200, 500, 0}, {160, 40});
        list->options = {"Polski", "English", "Deutsch"};
        list->onValueChanged = [&](int v) { changes.push_back(v); };
    });
    world.tap(200, 420);  // where the second option will hang: nothing there yet
    EXPECT_FALSE(list->expanded());
    world.tap(200, 500);
    EXPECT_TRUE(list->expanded());
    world.frames(1);
    // Deutsch is the last of the options, so its text being the last label means that the rows are
    // drawn after everything else.
    EXPECT_EQ(world.drawn().labels().back(), "text:Deutsch");  // the open list is drawn
    world.tap(200, 420);  // rows of 40 below the caption: 460 is the first, 420 the second
    EXPECT_FALSE(list->expanded());
    // The value is the index into options, counted from 0, so the second row gives 1.
    EXPECT_EQ(list->value(), 1);
    EXPECT_EQ(changes, std::vector<int>{1});
}

TEST(UiEvents, ATouchBesideAnOpenListOnlyClosesIt) {
    DeviceWorld world;
    UiDropdown* list = nullptr;
    int clicks = 0;
    world.start([&](Scene& s) {
        GameObject& canvas = addCanvas(s, Canvas::Mode::ScreenOverlay);
        list = &addWidget<UiDropdown>(s, canvas, "Languages", {200, 500, 0}, {160, 40});
        list->options = {"Polski", "English"};
        // Counts into the same number as the button below, so a zero after the touch shows that
        // neither the list changed its value nor the button was clicked.
        list->onValueChanged = [&](int) { ++clicks; };
        addWidget<UiButton>(s, canvas, "Other", {600, 100, 0}, {100, 100}).onClick = [&] { ++clicks; };
    });
    world.tap(200, 500);
    // The middle of the other button. While the list is open it takes this touch for itself and
    // uses it only to close.
    world.tap(600, 100);
    EXPECT_FALSE(list->expanded());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list->value(), 0);
    world.tap(600, 100);  // closed now: the button takes it
    EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, SettingADropdownsValueNotifiesOnlyOnAChange) {
    UiDropdown list;
    list.options = {"a", "b", "c"};
    std::vector<int> changes;
    list.onValueChanged = [&](int v) { changes.push_back(v); };
    // The value starts at 0, so this is a change and the one call that notifies.
    list.setValue(2);
    list.setValue(2);
    // 7 is brought down to the last index, 2, which is already the value, so nothing is told. The
    // silent set to 0 that follows is a real change but leaves no entry either.
    list.setValue(7);  // kept within the options
    list.setValueWithoutNotify(0);
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(list.value(), 0);
}

TEST(UiEvents, ATextFieldTakesTypingWhileFocusedAndEndsItsEditOnATouchElsewhere) {
    DeviceWorld world;
    UiInputField* field = nullptr;
    std::vector<std::string> ends;
    world.start([&](Scene& s) {
        GameObject& canvas = addCanvas(s, Canvas::Mode::ScreenOverlay);
        field = &addWidget<UiInputField>(s, canvas, "Name", {200, 300, 0}, {200, 40});
        field->characterLimit = 5;
        field->onEndEdit = [&](const std::string& text) { ends.push_back(text); };
    });
    UiEvents& ui = world.engine.ui();
    // Text typed with no field focused is dropped, not kept for later: the text checked below
    // begins with Z.
    ui.typeText("lost");  // no focus yet
    EXPECT_FALSE(ui.wantsText());
    world.tap(200, 300);
    EXPECT_TRUE(ui.wantsText());
    // The line break is left out of the text and does not end the edit, as the next call still
    // adds to the field.
    ui.typeText("Zó\n");
    // The limit counts characters, not bytes: "Zółwi" has five characters but takes seven bytes in
    // UTF-8. Of this text ł, w and i still fit, and the rest is cut off.
    ui.typeText("łwik!");  // five characters at most, whole characters
    EXPECT_EQ(field->text, "Zółwi");
    ui.keyBackspace();
    ui.keyBackspace();
    EXPECT_EQ(field->text, "Zół");
    // Meets no widget at all, which is enough to take the focus away and report the end of the
    // edit once.
    world.tap(700, 50);
    EXPECT_FALSE(ui.wantsText());
    EXPECT_EQ(ends, std::vector<std::string>{"Zół"});
    ui.typeText("x");
    EXPECT_EQ(field->text, "Zół");
}

TEST(UiEvents, SubmitEndsTheEditAndAPasswordShowsStars) {
    DeviceWorld world;
    UiInputField* field = nullptr;
    std::vector<std::string> ends;
    world.start([&](Scene& s) {
        GameObject& canvas = addCanvas(s, Canvas::Mode::ScreenOverlay);
        field = &addWidget<UiInputField>(s, canvas, "Password", {200, 300, 0}, {200, 40});
        field->password = true;
        field->placeholder = "Password...";
        field->onEndEdit = [&](const std::string& text) { ends.push_back(text); };
    });
    world.frames(1);
    // An empty password field shows its placeholder in plain letters; the stars replace only typed
    // text.
    EXPECT_EQ(world.drawn().labels(), (std::vector<std::string>{"fill", "text:Password..."}));
    world.tap(200, 300);
    world.engine.ui().typeText("abc");
    world.engine.ui().keySubmit();
    world.frames(1);
    EXPECT_EQ(world.drawn().labels(), (std::vector<std::string>{"fill", "text:***"}));
    // The stars are a matter of drawing: the handler and the field's text both carry what was
    // typed.
    EXPECT_EQ(ends, std::vector<std::string>{"abc"});
    EXPECT_EQ(field->text, "abc");
}

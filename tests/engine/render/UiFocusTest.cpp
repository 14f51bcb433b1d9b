// The keys' focus: which control the arrows and Tab reach, that Enter presses it, that controls
// out of the view or meant for touch only are skipped, and that the frame follows the focus.
#include <gtest/gtest.h>

#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiDropdown.hpp"
#include "engine/runtime/UiEvents.hpp"
#include "engine/runtime/UiFocus.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "tests/engine/render/RenderTestScene.hpp"

using namespace engine;
using namespace rendertest;

namespace {

// A 3 x 2 grid of buttons on a world canvas seen by the camera (60 pixels a unit), one more far
// below out of view, a hidden one, and a text field.
//   A B C
//   D E F      (G out of view; H touch only)
struct FocusScene {
    DeviceWorld world;
    UiFocus* focus = nullptr;
    std::map<std::string, int> clicks;
    UiInputField* field = nullptr;
    FocusScene() {
        world.start([&](Scene& s) {
            addCamera(s);
            GameObject& canvas = addCanvas(s, Canvas::Mode::World);
            auto button = [&](const std::string& name, Vector3 at) -> UiButton& {
                UiButton& b = addWidget<UiButton>(s, canvas, name, at, {1.5f, 0.8f});
                b.onClick = [this, name] { ++clicks[name]; };
                return b;
            };
            button("A", {-3, 2, 0});
            button("B", {0, 2, 0});
            button("C", {3, 2, 0});
            button("D", {-3, 0, 0});
            button("E", {0.2f, 0.1f, 0});
            button("F", {3, 0, 0});
            button("G", {0, -40, 0});
            button("H", {-6, 3, 0}).keyFocus = false;
            field = &addWidget<UiInputField>(s, canvas, "Pole", {0, -3, 0}, {4, 0.8f});
            focus = &s.createObject("Focusing").addComponent<UiFocus>();
        });
    }
    void key(NavigationKey k) {
        world.platform.next.navigation.push_back(k);
        world.frames(1);
    }
    std::string focused() { return focus->focused() ? focus->focused()->gameObject().name() : "-"; }
};

}  // namespace

TEST(UiFocus, TheFirstKeyShowsTheFocusOnTheFirstControlInReadingOrder) {
    FocusScene s;
    s.world.frames(1);
    EXPECT_EQ(s.focused(), "-");
    s.key(NavigationKey::Press);  // shows the focus, presses nothing
    EXPECT_EQ(s.focused(), "A");
    EXPECT_TRUE(s.clicks.empty());
    GameObject* frame = s.world.scene().find("Focus");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->transform().parent(), &s.world.scene().find("A")->transform());
}

TEST(UiFocus, ArrowsGoToTheNearestControlInTheirDirection) {
    FocusScene s;
    s.key(NavigationKey::Down);
    struct Step {
        NavigationKey key;
        const char* to;
    };
    const Step steps[] = {
        {NavigationKey::Right, "B"}, {NavigationKey::Right, "C"}, {NavigationKey::Right, "C"},  // nothing further
        {NavigationKey::Down, "F"},  {NavigationKey::Left, "E"},  {NavigationKey::Left, "D"},
        {NavigationKey::Up, "A"},    {NavigationKey::Down, "D"},  {NavigationKey::Down, "Pole"},
        {NavigationKey::Down, "Pole"},  // G lies out of view
    };
    for (const Step& step : steps) {
        s.key(step.key);
        EXPECT_EQ(s.focused(), step.to);
    }
}

TEST(UiFocus, TabGoesThroughTheControlsInReadingOrderAndWraps) {
    FocusScene s;
    s.key(NavigationKey::Next);
    std::string order;
    for (int i = 0; i < 8; ++i) {
        order += s.focused() + " ";
        s.key(NavigationKey::Next);
    }
    EXPECT_EQ(order, "A B C D E F Pole A ");
    s.key(NavigationKey::Previous);
    EXPECT_EQ(s.focused(), "A");
    s.key(NavigationKey::Previous);
    EXPECT_EQ(s.focused(), "Pole");
}

TEST(UiFocus, EnterPressesTheFocusedButtonOnlyWhileItIsInteractable) {
    FocusScene s;
    s.key(NavigationKey::Next);
    s.key(NavigationKey::Right);
    s.key(NavigationKey::Press);
    s.key(NavigationKey::Press);
    EXPECT_EQ(s.clicks["B"], 2);
    s.world.scene().find("B")->getComponent<UiButton>()->interactable = false;
    s.world.frames(1);
    s.key(NavigationKey::Press);  // B left the focus: the key shows it anew on A
    EXPECT_EQ(s.clicks["B"], 2);
    EXPECT_EQ(s.focused(), "A");
}

TEST(UiFocus, AFieldTakesTheTypingUntilEnterEndsIt) {
    FocusScene s;
    s.key(NavigationKey::Previous);
    s.key(NavigationKey::Previous);
    ASSERT_EQ(s.focused(), "Pole");
    s.key(NavigationKey::Press);
    EXPECT_TRUE(s.field->focused());
    s.world.engine.ui().typeText("AB");
    s.key(NavigationKey::Up);  // the arrows belong to the field meanwhile
    EXPECT_EQ(s.focused(), "Pole");
    s.key(NavigationKey::Press);
    EXPECT_FALSE(s.field->focused());
    EXPECT_EQ(s.field->text, "AB");
    s.key(NavigationKey::Up);
    EXPECT_EQ(s.focused(), "E");  // straight above counts more than the nearer row's corner
}

TEST(UiFocus, TheKeyboardsEnterEndsTheTypingWithoutPressingTheFieldAgain) {
    FocusScene s;
    s.key(NavigationKey::Previous);
    s.key(NavigationKey::Previous);
    ASSERT_EQ(s.focused(), "Pole");
    auto enter = [&] {
        s.world.platform.next.text.push_back({TextEvent::Kind::Enter, {}});
        s.world.frames(1);
    };
    enter();
    EXPECT_TRUE(s.field->focused());
    s.world.platform.next.text.push_back({TextEvent::Kind::Typed, "ok"});
    s.world.frames(1);
    enter();
    EXPECT_FALSE(s.field->focused());
    EXPECT_EQ(s.field->text, "ok");
    s.key(NavigationKey::Up);
    s.key(NavigationKey::Up);
    s.key(NavigationKey::Left);
    enter();
    EXPECT_EQ(s.clicks["A"], 1);
}

TEST(UiFocus, TheFocusLeavesAControlTheCameraNoLongerShows) {
    FocusScene s;
    s.key(NavigationKey::Next);
    ASSERT_EQ(s.focused(), "A");
    Camera::main(s.world.scene())->transform().setPosition({0, -40, -10});
    s.world.frames(1);
    EXPECT_EQ(s.focused(), "-");
    EXPECT_EQ(s.world.scene().find("Focus"), nullptr);  // hidden with nothing to frame
    s.key(NavigationKey::Down);
    EXPECT_EQ(s.focused(), "G");
}

TEST(UiFocus, EnterOnAListGoesToItsNextChoice) {
    DeviceWorld world;
    UiDropdown* list = nullptr;
    std::vector<int> changes;
    world.start([&](Scene& s) {
        addCamera(s);
        GameObject& canvas = addCanvas(s, Canvas::Mode::World);
        list = &addWidget<UiDropdown>(s, canvas, "Lista", {0, 0, 0}, {4, 0.8f});
        list->options = {"a", "b", "c"};
        list->onValueChanged = [&](int v) { changes.push_back(v); };
        s.createObject("Focusing").addComponent<UiFocus>();
    });
    for (int i = 0; i < 4; ++i) {
        world.platform.next.navigation.push_back(NavigationKey::Press);
        world.frames(1);
    }
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 0}));
}

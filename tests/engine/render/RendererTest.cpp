// What the renderer draws and in which order: depth, creation order, culling, flips, tints, the
// camera's turn, screen canvases on top, world canvases sorted with sprites.
#include <gtest/gtest.h>

#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiText.hpp"
#include "tests/engine/render/RenderTestScene.hpp"

using namespace engine;
using namespace rendertest;

namespace {

using Labels = std::vector<std::string>;

// Compares screen positions to a hundredth of a pixel, naming the axis that is off.
void expectAt(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01) << "x";
    EXPECT_NEAR(actual.y, expected.y, 0.01) << "y";
}

}  // namespace

// The camera sits at z -10 and looks towards larger z, so the largest z is drawn first and nearer
// sprites cover it. "Hole" and "Hole2" share z 7 and keep the order they were created in; their
// different x plays no part.
TEST(Renderer, FartherFirstAndTiesInCreationOrder) {
    DeviceWorld world;
    world.start([&](Scene& s) {
        addCamera(s);
        addSprite(s, world.resources, "Detector", {0, 0, 0});
        addSprite(s, world.resources, "Ground", {0, 0, 8});
        addSprite(s, world.resources, "Coin", {0, 0, 9});
        addSprite(s, world.resources, "Hole", {0, 0, 7});
        addSprite(s, world.resources, "Shovel", {0, 0, 10});
        addSprite(s, world.resources, "Hole2", {0.2f, 0, 7});
    });
    world.frames(1);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(world.drawn().labels(), (Labels{"Shovel", "Coin", "Ground", "Hole", "Hole2", "Detector"}));
}

// Culling goes by the sprite's edges, not its centre. At x 7 the left edge is at 6.5, inside 6.67;
// at 7.5 it is at 7, outside. At y 6 the bottom edge is at 5.5, above the 5 in view, but a quarter
// turn lays the 6.67 half-width along y and the sprite shows. Scaled by 8 at x 10, it reaches in
// to 6. The last cases lie at distances -1, 0.1 and 1010 from the camera, so they need a near clip
// beyond 0.1 and a far clip short of 1010.
TEST(Renderer, DrawsOnlyWhatIsInView) {
    struct Case {
        const char* name;
        float cameraTurn;
        Vector3 at;
        float scaleX;
        bool drawn;
    };
    // The view spans 6.67 units either side and 5 up and down; sprites are one unit square.
    const Case cases[] = {
        {"centre", 0, {0, 0, 0}, 1, true},
        {"far right", 0, {20, 0, 0}, 1, false},
        {"centre outside, edge inside", 0, {7, 0, 0}, 1, true},
        {"wholly beyond the edge", 0, {7.5f, 0, 0}, 1, false},
        {"above the top", 0, {0, 6, 0}, 1, false},
        {"above the top, the view turned a quarter", 90, {0, 6, 0}, 1, true},
        {"wide enough to reach in", 0, {10, 0, 0}, 8, true},
        {"behind the camera", 0, {0, 0, -11}, 1, false},
        {"nearer than the near clip", 0, {0, 0, -9.9f}, 1, false},
        {"beyond the far clip", 0, {0, 0, 1000}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceWorld world;
        world.start([&](Scene& s) {
            addCamera(s, c.cameraTurn);
            addSprite(s, world.resources, "A", c.at).transform().setLocalScale({c.scaleX, 1, 1});
        });
        world.frames(1);
        EXPECT_EQ(world.drawn().labels(), c.drawn ? Labels{"A"} : Labels{});
    }
}

TEST(Renderer, AThousandBuriedObjectsOutOfViewDrawNothing) {
    DeviceWorld world;
    world.start([&](Scene& s) {
        addCamera(s);
        // Lays out 40 columns by 25 rows, x from 50 to 89 and y from 0 to 24; integer division
        // picks the row. The nearest edge is at 49.5, far outside the view, though the depth is
        // the same as that of "Near".
        for (int i = 0; i < 1000; ++i) addSprite(s, world.resources, "Buried", {50.0f + float(i % 40), float(i / 40), 9});
        addSprite(s, world.resources, "Near", {0, 0, 9});
    });
    world.frames(1);
    EXPECT_EQ(world.drawn().labels(), Labels{"Near"});
}

// Corners run bottom-left, bottom-right, top-right, top-left of the unturned picture. The centre
// is at (460, 300) and the half extents are 60 by 30 pixels, so corner 0 starts at (-60, -30),
// turns to (30, -60) and lands on (490, 240).
TEST(Renderer, SpritesTakeTheirObjectsScaleTurnTintAndFlips) {
    DeviceWorld world;
    world.start([&](Scene& s) {
        addCamera(s);
        SpriteRenderer& sr = addSprite(s, world.resources, "A", {1, 0, 0});
        sr.transform().setLocalScale({2, 1, 1});
        sr.transform().setEulerAngles({0, 0, 90});
        sr.color = {1, 0, 0, 0.5f};
        sr.flipX = true;
    });
    world.frames(1);
    const DrawnQuad& q = world.drawn().quad("A");
    // Two units wide turned upright: the picture's bottom edge runs up the screen at x = 1.5.
    expectAt(q.corners[0], {490, 240});
    expectAt(q.corners[1], {490, 360});
    expectAt(q.corners[2], {430, 360});
    expectAt(q.corners[3], {430, 240});
    EXPECT_EQ(q.color, (Color{1, 0, 0, 0.5f}));
    // A flip reaches the device as a flag; the corners checked above are not mirrored for it.
    EXPECT_TRUE(q.flipX);
    EXPECT_FALSE(q.flipY);
}

// Turning the camera by 90 degrees turns the picture by -90 on the screen. The sprite one unit to
// the right lands 60 pixels below the centre, and its bottom-left corner, (-30, -30) from its
// middle, goes to (-30, 30), giving (370, 270).
TEST(Renderer, TheCamerasTurnTurnsTheView) {
    DeviceWorld world;
    world.start([&](Scene& s) {
        addCamera(s, 90);
        addSprite(s, world.resources, "A", {1, 0, 0});
    });
    world.frames(1);
    const DrawnQuad& q = world.drawn().quad("A");
    // World right is screen down; the picture shows turned a quarter the other way.
    expectAt(q.centre(), {400, 240});
    expectAt(q.corners[0], {370, 270});
}

// Depth plays no part within a screen canvas: "Badge" has the larger z yet is drawn after "Panel",
// which was created first. "Ground" comes before both, although it was created last.
TEST(Renderer, ScreenCanvasesComeOnTopInCreationOrder) {
    DeviceWorld world;
    world.start([&](Scene& s) {
        addCamera(s);
        GameObject& canvas = addCanvas(s, Canvas::Mode::ScreenOverlay);
        addImage(s, world.resources, canvas, "Panel", {100, 50, 5}, {200, 100});
        addImage(s, world.resources, canvas, "Badge", {100, 50, 50}, {20, 20});
        addSprite(s, world.resources, "Ground", {0, 0, -5});
    });
    world.frames(1);
    EXPECT_EQ(world.drawn().labels(), (Labels{"Ground", "Panel", "Badge"}));
    // Pixels from the bottom-left corner.
    expectAt(world.drawn().quad("Panel").corners[0], {0, 0});
    expectAt(world.drawn().quad("Panel").corners[2], {200, 100});
}

// The creation order differs from the expected order on purpose, so only sorting by z across
// sprites and widgets gives it. On a world canvas a size is in units: 2 by 1 is 120 by 60 pixels
// around (400, 300).
TEST(Renderer, WorldCanvasWidgetsAreDepthSortedWithSprites) {
    DeviceWorld world;
    world.start([&](Scene& s) {
        addCamera(s);
        GameObject& canvas = addCanvas(s, Canvas::Mode::World);
        addSprite(s, world.resources, "Front", {0, 0, -5});
        addImage(s, world.resources, canvas, "Backdrop", {0, 0, -3}, {2, 1});
        addSprite(s, world.resources, "Coin", {0, 0, 0});
    });
    world.frames(1);
    EXPECT_EQ(world.drawn().labels(), (Labels{"Coin", "Backdrop", "Front"}));
    // World units: two by one at the centre.
    expectAt(world.drawn().quad("Backdrop").corners[0], {340, 270});
    expectAt(world.drawn().quad("Backdrop").corners[2], {460, 330});
}

TEST(Renderer, ClearsWithTheCamerasBackgroundAndWithoutCameraDrawsOnlyScreenCanvases) {
    DeviceWorld withCamera;
    withCamera.start([&](Scene& s) { addCamera(s).background = {0.2f, 0.4f, 0.6f, 1}; });
    withCamera.frames(1);
    EXPECT_EQ(withCamera.drawn().clearColor, (Color{0.2f, 0.4f, 0.6f, 1}));

    DeviceWorld noCamera;
    noCamera.start([&](Scene& s) {
        addSprite(s, noCamera.resources, "Ground", {0, 0, 0});
        addImage(s, noCamera.resources, addCanvas(s, Canvas::Mode::ScreenOverlay), "Panel", {10, 10, 0}, {5, 5});
    });
    noCamera.frames(1);
    EXPECT_EQ(noCamera.drawn().labels(), Labels{"Panel"});
    // The frame must be ended even when there is no camera to draw with.
    EXPECT_EQ(noCamera.drawn().framesEnded, 1);
}

// Covers separate reasons to skip: an inactive object, a disabled component, a missing sprite, a
// widget with no canvas above it, and a widget whose canvas is disabled. The sprites sit in the
// middle of the view, so culling cannot be what hides them.
TEST(Renderer, SkipsWhatIsNotLiveOrHasNothingToShow) {
    DeviceWorld world;
    world.start([&](Scene& s) {
        addCamera(s);
        addSprite(s, world.resources, "Shown", {0, 0, 0});
        addSprite(s, world.resources, "Inactive", {0, 0, 0}).gameObject().setActive(false);
        addSprite(s, world.resources, "Disabled", {0, 0, 0}).setEnabled(false);
        addSprite(s, world.resources, "NoSprite", {0, 0, 0}).sprite = nullptr;
        GameObject& loose = s.createObject("Loose");
        addImage(s, world.resources, loose, "OutsideAnyCanvas", {0, 0, 0}, {1, 1});
        GameObject& off = addCanvas(s, Canvas::Mode::World);
        off.getComponent<Canvas>()->setEnabled(false);
        addImage(s, world.resources, off, "OnADisabledCanvas", {0, 0, 0}, {1, 1});
    });
    world.frames(1);
    EXPECT_EQ(world.drawn().labels(), Labels{"Shown"});
}

// The recording device makes "Hi" 2 * 30 / 2 = 30 pixels wide. Anchored left at x 1, it runs from
// 460 to 490, while vertically it is centred on the object's y, 360.
TEST(Renderer, TextMeshIsRasterisedAtItsScreenSizeAndAnchored) {
    DeviceWorld world;
    world.start([&](Scene& s) {
        addCamera(s);
        GameObject& o = s.createObject("Label");
        o.transform().setPosition({1, 1, 0});
        TextMesh& t = o.addComponent<TextMesh>();
        t.text = "Hi";
        t.characterSize = 0.5f;
        t.anchor = TextMesh::Anchor::Left;
        t.color = {0, 1, 0, 1};
        t.bold = true;
    });
    world.frames(1);
    const DrawnQuad& q = world.drawn().quad("text:Hi");
    // Guards the next line, since calling back() on an empty vector is undefined.
    ASSERT_FALSE(world.drawn().textRequests.empty());
    const TextStyle& style = world.drawn().textRequests.back().style;
    EXPECT_EQ(style.pixelSize, 30);  // half a unit at 60 pixels per unit
    EXPECT_TRUE(style.bold);
    EXPECT_EQ(style.wrapWidth, 0);
    EXPECT_NEAR(q.corners[0].x, 460, 0.01);  // the text starts at the object
    EXPECT_NEAR(q.corners[1].x, 490, 0.01);
    EXPECT_NEAR(q.centre().y, 360, 0.01);
    EXPECT_EQ(q.color, (Color{0, 1, 0, 1}));
}

// The box spans x 250 to 350 and y 150 to 250, and y grows upward. Upper left puts the centre at
// 250 + 20 = 270 and 250 - 12.5 = 237.5; lower right at 350 - 20 = 330 and 150 + 12.5 = 162.5. The
// wrap width asked for is the box's width, although the picture that comes back is only 40 wide.
TEST(Renderer, UiTextWrapsToItsWidthAndSitsByItsAlignment) {
    struct Case {
        const char* name;
        TextAlign horizontal;
        VerticalAlign vertical;
        Vector2 centre;
    };
    // "abcd" at 20 pixels is 40 x 25 in a 100 x 100 box around (300, 200).
    const Case cases[] = {
        {"upper left", TextAlign::Left, VerticalAlign::Top, {270, 237.5f}},
        {"middle centre", TextAlign::Center, VerticalAlign::Middle, {300, 200}},
        {"lower right", TextAlign::Right, VerticalAlign::Bottom, {330, 162.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceWorld world;
        world.start([&](Scene& s) {
            GameObject& canvas = addCanvas(s, Canvas::Mode::ScreenOverlay);
            UiText& t = addWidget<UiText>(s, canvas, "Text", {300, 200, 0}, {100, 100});
            t.text = "abcd";
            t.fontSize = 20;
            t.alignment = c.horizontal;
            t.verticalAlignment = c.vertical;
        });
        world.frames(1);
        expectAt(world.drawn().quad("text:abcd").centre(), c.centre);
        EXPECT_EQ(world.drawn().textRequests.back().style.wrapWidth, 100);
        EXPECT_EQ(world.drawn().textRequests.back().style.align, c.horizontal);
    }
}

// The wrapped picture is 60 by 50 pixels in a box from (270, 150) to (330, 250). No alignment is
// set; the picture fills the box's width, so only the vertical placing shows, and the numbers need
// it to default to the top.
TEST(Renderer, ALongUiTextWrapsIntoLinesOfItsWidth) {
    DeviceWorld world;
    world.start([&](Scene& s) {
        GameObject& canvas = addCanvas(s, Canvas::Mode::ScreenOverlay);
        UiText& t = addWidget<UiText>(s, canvas, "Text", {300, 200, 0}, {60, 100});
        t.text = "abcdefghij";  // 100 pixels at size 20: two lines of 60
        t.fontSize = 20;
    });
    world.frames(1);
    const DrawnQuad& q = world.drawn().quad("text:abcdefghij");
    expectAt(q.corners[3], {270, 250});  // top-left of the box
    expectAt(q.corners[1], {330, 200});  // two lines of 25 pixels down
}

TEST(Renderer, AButtonThatIsNotInteractableDimsItsImage) {
    DeviceWorld world;
    UiButton* button = nullptr;
    world.start([&](Scene& s) {
        GameObject& canvas = addCanvas(s, Canvas::Mode::ScreenOverlay);
        UiImage& image = addImage(s, world.resources, canvas, "Start", {100, 100, 0}, {50, 20});
        // The pointer is kept so that the button can be changed between frames, after the scene is
        // built.
        button = &image.gameObject().addComponent<UiButton>();
    });
    world.frames(1);
    EXPECT_EQ(world.drawn().quad("Start").color, (Color{1, 1, 1, 1}));
    button->interactable = false;
    world.frames(1);
    // The image's own colour is white, so the dimmed colour comes out as the tint itself. The
    // change shows in the next frame without any further call.
    EXPECT_EQ(world.drawn().quad("Start").color, button->disabledTint);
}

// Lines that only partly lie in the band are left out, and each visible line gets a texture of its
// own. The text is 500 lines long, far taller than its box, so what limits the drawing is the
// band.
TEST(Renderer, ABandedUiTextDrawsOnlyTheWholeLinesInsideItsBandEachOnItsOwn) {
    DeviceWorld world;
    UiText* list = nullptr;
    world.start([&](Scene& s) {
        GameObject& canvas = addCanvas(s, Canvas::Mode::ScreenOverlay);
        // 20-pixel text: lines 25 pixels high, from the top of a 100 x 100 box around (300, 200).
        list = &addWidget<UiText>(s, canvas, "List", {300, 200, 0}, {100, 100});
        for (int i = 1; i <= 500; ++i) list->text += "line" + std::to_string(i) + "\n";
        list->fontSize = 20;
        list->alignment = TextAlign::Left;
        // The band covers 150 to 250, the box's own height at first, which holds exactly 100 / 25
        // = 4 lines.
        list->lineBand = UiText::LineBand{150, 250};
    });
    world.frames(1);
    EXPECT_EQ(world.drawn().labels(), (Labels{"text:line1", "text:line2", "text:line3", "text:line4"}));
    // "line1" is 50 pixels wide, from the left edge; its line the first below the top.
    expectAt(world.drawn().quad("text:line1").centre(), {275, 237.5f});
    // Scrolled up by two and a half lines: the lines that lie whole in the band, no more.
    list->transform().setLocalPosition({300, 262.5f, 0});
    world.frames(1);
    EXPECT_EQ(world.drawn().labels(), (Labels{"text:line4", "text:line5", "text:line6"}));
    // Nothing was drawn as one picture of the whole list.
    for (const TextRequest& r : world.drawn().textRequests) EXPECT_EQ(r.text.find('\n'), std::string::npos) << r.text;
}

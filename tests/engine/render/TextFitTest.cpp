// Texts fitted to their box, on the recording device whose letters are half the pixel size wide
// and whose lines are 1.25 times it high.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/render/View.hpp"
#include "tests/engine/render/FakeRenderDevice.hpp"

namespace {

using engine::Vector2;

TEST(TextFit, ATextTooLargeForItsBoxGoesOntoTwoLinesWhereThereIsRoomElseIsDrawnSmallerButReadable) {
    struct Case {
        const char* what;
        std::string text;
        Vector2 box;
        bool wrap, fit;
        int pixelSize;  // the size the text is drawn at
        Vector2 size;   // where it lies, pixels
    };
    const std::string sixteen = "abcdefghijklmnop";  // 160 pixels on one line at 20
    const std::string twelve = "abcdefghijkl";       // 120 pixels
    const Case cases[] = {
        {"fits as it is", "abcd", {100, 30}, false, true, 20, {40, 25}},
        {"one line high: smaller", twelve, {100, 30}, false, true, 16, {96, 20}},
        {"two lines high: wrapped", sixteen, {100, 60}, false, true, 20, {100, 50}},
        // Never below 70 % of the size (14 pixels): a text that needs more runs past its box,
        // for the box to be made larger.
        {"one line high, far too long: no smaller than readable", sixteen, {100, 30}, false, true, 14, {112, 18}},
        {"wrapping but too low: no smaller than readable", sixteen, {100, 30}, true, true, 14, {100, 35}},
        {"not fitted: runs past its box", sixteen, {100, 30}, false, false, 20, {160, 25}},
    };
    engine::GameObject canvas("Canvas");
    engine::GameObject label("Label");
    const engine::View view = engine::View::onCanvas(canvas.transform(), {800, 600});
    for (const Case& c : cases) {
        rendertest::FakeRenderDevice device;
        engine::TextBox box{{}, c.box, c.wrap, engine::TextAlign::Center, engine::VerticalAlign::Middle, c.fit};
        engine::PlacedText placed = engine::layoutText(device, view, label.transform(), c.text, {20}, box);
        ASSERT_FALSE(device.textRequests.empty()) << c.what;
        EXPECT_EQ(device.textRequests.back().style.pixelSize, c.pixelSize) << c.what;
        EXPECT_FLOAT_EQ(placed.size.x, c.size.x) << c.what;
        EXPECT_FLOAT_EQ(placed.size.y, c.size.y) << c.what;
    }
}

}  // namespace

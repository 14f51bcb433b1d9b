// Which text an object shows: one precedence for every reader and writer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/render/ObjectText.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "engine/render/ui/UiText.hpp"

namespace engine {
namespace {

// Builds an object for each mix of parts and reads its text back. The order is UiText, then
// TextMesh, then UiInputField, and an object with none of them gives a null pointer rather than an
// empty string.
TEST(ObjectText, AWidgetTextWinsOverAWorldTextWhichWinsOverAnInputField) {
    struct Case {
        const char* parts;
        std::function<void(GameObject&)> build;
        const char* shown;  // null: no text
    };
    const auto widget = [](GameObject& o) { o.addComponent<UiText>().text = "widget"; };
    const auto mesh = [](GameObject& o) { o.addComponent<TextMesh>().text = "mesh"; };
    const auto field = [](GameObject& o) { o.addComponent<UiInputField>().text = "field"; };
    const Case cases[] = {
        {"nothing", [](GameObject&) {}, nullptr},
        {"widget", widget, "widget"},
        {"mesh", mesh, "mesh"},
        {"field", field, "field"},
        {"field, mesh", [&](GameObject& o) { field(o), mesh(o); }, "mesh"},
        {"mesh, widget", [&](GameObject& o) { mesh(o), widget(o); }, "widget"},
        {"field, mesh, widget", [&](GameObject& o) { field(o), mesh(o), widget(o); }, "widget"},
    };
    for (const Case& c : cases) {
        GameObject o("Label");
        c.build(o);
        // The const view exercises the reading side; the next test writes through the pointer got
        // from a non-const object.
        const std::string* shown = shownText(std::as_const(o));
        if (!c.shown) {
            EXPECT_EQ(shown, nullptr) << c.parts;
            continue;
        }
        // Must be an ASSERT, since the next line dereferences the pointer.
        ASSERT_NE(shown, nullptr) << c.parts;
        EXPECT_EQ(*shown, c.shown) << c.parts;
    }
}

// The pointer leads to the showing part's own string, so assigning through it changes the widget
// and leaves the mesh's text alone. Once the widget is removed, a fresh lookup falls back to the
// mesh; the `widget` reference is not used after that.
TEST(ObjectText, WritingChangesOnlyThePartThatShowsAndARemovedPartShowsNothing) {
    auto o = std::make_shared<GameObject>("Label");
    TextMesh& mesh = o->addComponent<TextMesh>();
    mesh.text = "mesh";
    UiText& widget = o->addComponent<UiText>();
    *shownText(*o) = "Punkty: 5";
    EXPECT_EQ(widget.text, "Punkty: 5");
    EXPECT_EQ(mesh.text, "mesh");
    o->removeComponent(widget);
    EXPECT_EQ(*shownText(*o), "mesh");
}

}  // namespace
}  // namespace engine

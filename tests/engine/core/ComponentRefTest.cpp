// References to components: they read as empty once the component or its object goes.
#include <gtest/gtest.h>

#include "engine/core/ComponentRef.hpp"
#include "engine/core/Scene.hpp"
#include "tests/support/TestWorld.hpp"

namespace engine {
namespace {

struct Part : BehaviourOf<Part> {
    int value = 0;
};

TEST(ComponentRef, ADestroyedComponentsReferenceReadsAsEmpty) {
    struct Case {
        const char* how;
        // A plain function pointer with all four arguments, so that each case picks what it ends
        // and ignores the rest.
        void (*end)(Scene&, GameObject& parent, GameObject& child, Part& part);
    };
    const Case cases[] = {
        {"its object destroyed", [](Scene& s, GameObject&, GameObject& child, Part&) { s.destroy(child); }},
        {"its parent destroyed", [](Scene& s, GameObject& parent, GameObject&, Part&) { s.destroy(parent); }},
        {"the component removed", [](Scene&, GameObject&, GameObject& child, Part& p) { child.removeComponent(p); }},
    };
    for (const Case& c : cases) {
        // Every case destroys something different, so each gets a world of its own.
        enginetest::TestWorld world;
        Scene& s = world.scene();
        GameObject& parent = s.createObject("Parent");
        GameObject& child = s.createObject("Child", &parent);
        Part& part = child.addComponent<Part>();
        ComponentRef<Part> ref = part;
        // The copy is taken while the component is alive; it must turn empty by itself later,
        // though nothing touches it.
        ComponentRef<Part> copy = ref;
        world.frames(1);
        // Shows that the reference worked beforehand, since an always empty one would pass the
        // later checks. It is an assert because the next line reads through the reference.
        ASSERT_EQ(ref.get(), &part) << c.how;
        EXPECT_EQ(ref->value, 0) << c.how;

        c.end(s, parent, child, part);
        EXPECT_FALSE(ref) << c.how << ": at once, in the same frame";
        // The first check ran before any frame had passed; these frames carry out the delayed
        // destruction, after which the reference must still read as empty.
        world.frames(2);
        EXPECT_EQ(ref.get(), nullptr) << c.how << ": after the end of the frame";
        EXPECT_EQ(copy.get(), nullptr) << c.how;
    }
}

TEST(ComponentRef, AComponentMadeInPlaceOfARemovedOneIsNotTheOneReferred) {
    enginetest::TestWorld world;
    GameObject& o = world.scene().createObject("Holder");
    ComponentRef<Part> old = o.addComponent<Part>();
    o.removeComponent(*old.get());
    world.frames(1);  // the removed part is gone; its memory may be reused
    Part& fresh = o.addComponent<Part>();
    // The new part may sit at the very address of the old one, so a reference that only compared
    // addresses would wrongly come back to life here.
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(ComponentRef<Part>(fresh).get(), &fresh);
    EXPECT_EQ(ComponentRef<Part>(nullptr).get(), nullptr);
    EXPECT_EQ(ComponentRef<Part>().get(), nullptr);
}

}  // namespace
}  // namespace engine

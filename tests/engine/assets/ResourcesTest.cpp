// Resources by name: sprites and clips load once from their folders, misses are logged once, names
// never reach outside the asset folder, templates are built on first use and cloned into scenes.
#include <gtest/gtest.h>

#include "engine/assets/Resources.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/engine/audio/FakeAudioDevice.hpp"
#include "tests/engine/render/FakeRenderDevice.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;

namespace {

// Checks lookups by name through what reaches the devices behind them: the fakes keep a list of
// the paths loaded, so a second lookup that adds no path proves that the first result was
// remembered. Sprite and clip tests use this bundle, while the template tests use a TestWorld,
// because a clone needs a scene to go into. The two devices are declared before the Resources
// built from them, so they exist when it is constructed and are destroyed after it.
struct Devices {
    rendertest::FakeRenderDevice render;
    audiotest::FakeAudioDevice audio;
    Resources resources{render, audio, "data/assets"};
};

}  // namespace

TEST(Resources, ASpriteLoadsOnceAndIsSizedByPixelsPerUnit) {
    Devices d;
    d.render.sizes["data/assets/sprites/Medal.png"] = {200, 50};
    d.render.sizes["data/assets/sprites/Lopata.png"] = {200, 50};
    const Sprite* coin = d.resources.sprite("Medal");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(d.resources.sprite("Medal"), coin);
    EXPECT_EQ(d.render.loads, std::vector<std::string>{"data/assets/sprites/Medal.png"});
    EXPECT_EQ(coin->name, "Medal");
    // The picture is 200 x 50 pixels, and at the default of 100 pixels per unit that makes 2 x 0.5
    // units.
    EXPECT_EQ(coin->size, (Vector2{2, 0.5f}));

    d.resources.setPixelsPerUnit(50);
    // The same 200 x 50 pixels at 50 per unit give 4 x 1. A sprite not asked for before is used,
    // so it loads under the new setting.
    EXPECT_EQ(d.resources.sprite("Lopata")->size, (Vector2{4, 1}));
    // The names come back sorted: "Lopata" was loaded second but is listed first.
    EXPECT_EQ(d.resources.names(ResourceKind::Sprite), (std::vector<std::string>{"Lopata", "Medal"}));
}

TEST(Resources, AMissingSpriteOrClipIsLoggedOnceAndReadsAsNothing) {
    Devices d;
    // The fakes go by the full path, so the entry has to be spelled with the folder and extension
    // that Resources adds to the name.
    d.render.missing.insert("data/assets/sprites/Nic.png");
    d.audio.missing.insert("data/assets/sounds/Silence.ogg");
    Log::setEcho(false);
    Log::Capture log;
    EXPECT_EQ(d.resources.sprite("Nic"), nullptr);
    EXPECT_EQ(d.resources.sprite("Nic"), nullptr);
    EXPECT_FALSE(d.resources.clip("Silence"));
    EXPECT_FALSE(d.resources.clip("Silence"));
    Log::setEcho(true);
    EXPECT_EQ(log.count("Sprite \"Nic\" not found (data/assets/sprites/Nic.png)"), 1);
    EXPECT_EQ(log.count("Clip \"Silence\" not found (data/assets/sounds/Silence.ogg)"), 1);
    // One load for two lookups: a miss is remembered like a hit, so a missing file is not tried
    // again each time it is asked for.
    EXPECT_EQ(d.render.loads.size(), 1u);
    EXPECT_EQ(d.audio.loads.size(), 1u);
    EXPECT_EQ(d.resources.missing(ResourceKind::Sprite), std::vector<std::string>{"Nic"});
    EXPECT_EQ(d.resources.missing(ResourceKind::Clip), std::vector<std::string>{"Silence"});
    EXPECT_TRUE(d.resources.names(ResourceKind::Sprite).empty());
}

TEST(Resources, NamesThatWouldLeaveTheAssetFolderAreRefused) {
    // The names break the rule in different ways: a step up at the start or in the middle, a
    // leading slash, an empty part ("a//b", "menu/"), a backslash, a "." part, or no name at all.
    for (const char* name : {"../secret", "/etc/passwd", "menu/../../x", "a//b", "a\\b", "", "./a", "menu/"}) {
        SCOPED_TRACE(name);
        // New devices for each name, so the empty load list below speaks for this name alone.
        Devices d;
        Log::setEcho(false);
        Log::Capture log;
        EXPECT_EQ(d.resources.sprite(name), nullptr);
        Log::setEcho(true);
        EXPECT_TRUE(log.contains(LogLevel::Error, "Sprite \"" + std::string(name) + "\" refused: not a plain resource name"));
        EXPECT_TRUE(d.render.loads.empty());
    }
    Devices d;
    // A slash between two plain parts is allowed and leads into a subfolder, so the check cannot
    // simply refuse slashes.
    EXPECT_NE(d.resources.sprite("menu/ON"), nullptr);
    EXPECT_EQ(d.render.loads, std::vector<std::string>{"data/assets/sprites/menu/ON.png"});
}

TEST(Resources, AClipLoadsOnceFromTheSoundsFolder) {
    Devices d;
    std::optional<ClipId> beep = d.resources.clip("Beep1");
    ASSERT_TRUE(beep);
    EXPECT_EQ(d.resources.clip("Beep1"), beep);
    EXPECT_EQ(d.audio.loads, std::vector<std::string>{"data/assets/sounds/Beep1.ogg"});
    EXPECT_EQ(d.resources.names(ResourceKind::Clip), std::vector<std::string>{"Beep1"});
}

TEST(Resources, ATemplateIsBuiltOnFirstUseAndClonesWithItsChildren) {
    enginetest::TestWorld world;
    // Raised by the builder itself, so it shows when the builder runs: not on registration, once
    // on the first lookup, and not on the second.
    int builds = 0;
    world.resources.registerTemplate("TLO", [&](ObjectTemplate& t) {
        ++builds;
        t.root().setTag("EKWIPUNEK");
        t.root().addComponent<SpriteRenderer>();
        t.createChild("Caption").transform().setLocalPosition({0, 1, 0});
    });
    EXPECT_EQ(builds, 0);
    const GameObject* original = world.resources.templateObject("TLO");
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(world.resources.templateObject("TLO"), original);
    EXPECT_EQ(builds, 1);
    // The original belongs to no scene and its components do not count as active; the clone made
    // from it below does both.
    EXPECT_EQ(original->scene(), nullptr);
    EXPECT_FALSE(original->getComponent<SpriteRenderer>()->isActiveAndEnabled());

    GameObject& clone = world.scene().instantiate(*original, {5, 0, -3}, Quaternion::identity());
    EXPECT_EQ(clone.name(), "TLO(Clone)");
    EXPECT_EQ(clone.tag(), "EKWIPUNEK");
    EXPECT_TRUE(clone.getComponent<SpriteRenderer>()->isActiveAndEnabled());
    ASSERT_EQ(clone.transform().children().size(), 1u);
    // The child's local {0, 1, 0} is added to the clone's position {5, 0, -3}; with no rotation
    // that gives {5, 1, -3}.
    EXPECT_EQ(clone.transform().children()[0]->position(), (Vector3{5, 1, -3}));
    EXPECT_EQ(world.resources.names(ResourceKind::Template), std::vector<std::string>{"TLO"});
}

TEST(Resources, AnUnknownOrTwiceRegisteredTemplateIsLogged) {
    enginetest::TestWorld world;
    world.resources.registerTemplate("A", [](ObjectTemplate& t) { t.root().setTag("first"); });
    Log::setEcho(false);
    Log::Capture log;
    world.resources.registerTemplate("A", [](ObjectTemplate& t) { t.root().setTag("second"); });
    EXPECT_EQ(world.resources.templateObject("B"), nullptr);
    // Asked twice, so that the count of 1 below shows the miss is logged only the first time.
    EXPECT_EQ(world.resources.templateObject("B"), nullptr);
    Log::setEcho(true);
    // Looked up only now, so both registrations came before the first build, and still the first
    // builder is the one used.
    EXPECT_EQ(world.resources.templateObject("A")->tag(), "first");
    EXPECT_EQ(log.count("Template \"A\" registered twice; the first stays"), 1);
    EXPECT_EQ(log.count("Template \"B\" not registered"), 1);
    EXPECT_EQ(world.resources.missing(ResourceKind::Template), std::vector<std::string>{"B"});
}

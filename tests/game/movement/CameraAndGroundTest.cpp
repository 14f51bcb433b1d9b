// The camera's zoom table, the follow behaviours, the ground choice and the tiling.
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/movement/DopasujKamereDoEkranu.hpp"
#include "game/movement/ObslugaKamery.hpp"
#include "game/movement/ObslugaKameryIInformacjiNaEkranie.hpp"
#include "game/movement/PozycjaStartowa.hpp"
#include "game/movement/TLO.hpp"
#include "game/movement/TworzTlo.hpp"
#include "tests/support/TestWorld.hpp"

using namespace zorvik;
using enginetest::TestWorld;

// Checks how the camera's zoom is fitted to the screen, how cameras and carried objects follow
// their target, which ground picture is shown and how tiles are laid out. Each case builds a new
// TestWorld, so no scene or setting carries over. Most tests set up components, run a few frames
// and read the transforms or the camera size; the tiling test calls B() itself and runs no frame.
// The zoom tests register a named scene and load it, because the expected zoom depends on the
// scene's name as well as on the screen.
TEST(CameraZoom, FollowsTheScreenProportions) {
    struct Case {
        int w, h;
        float round, other;  // 0: the scene's own zoom stays
    };
    const Case cases[] = {
        {1920, 1080, 0, 0}, {1280, 800, 0, 0}, {1024, 768, 8.25f, 6.05f}, {1280, 1024, 9.31f, 6.86f},
        {1000, 1000, 10.99f, 7.99f}, {1080, 1920, 12, 9},
    };
    for (const Case& c : cases) {
        for (const char* scene : {"POZIOM1", "Menu Startowe"}) {
            TestWorld world;
            world.platform.screen = {c.w, c.h};
            // Filled by the scene's builder below, so it may be read only once the scene has been
            // loaded.
            engine::Camera* camera = nullptr;
            world.engine.registerScene(scene, [&](engine::Scene& s) {
                engine::GameObject& o = s.createObject("Camera");
                camera = &o.addComponent<engine::Camera>();
                // The table has no zoom of 3, so a camera still at 3 shows that the scene's own
                // zoom was left alone.
                camera->size = 3;
                o.addComponent<DopasujKamereDoEkranu>();
            });
            world.engine.loadScene(scene);
            world.frames(2);
            // One screen can give two zooms: 1024x768 expects 8.25 in POZIOM1 and 6.05 in the
            // menu.
            float expected = std::string(scene) == "POZIOM1" ? c.round : c.other;
            EXPECT_FLOAT_EQ(camera->size, expected == 0 ? 3 : expected) << c.w << "x" << c.h << " " << scene;
        }
    }
}

// A layout kept in view takes over where the proportions' zoom would cut it: on a tall screen by
// its width, under a cover at the top by its height; the proportions' zoom stays where it shows
// more. A cover that comes or goes, or a zoom of another behaviour on top, is refitted at once.
TEST(CameraZoom, AKeptLayoutIsSeenWholeBelowACover) {
    struct Case {
        int w, h;
        float cover;
        float size;
    };
    // The size is half the height in view. A cover of 60 on 720 leaves 300 of the 360 pixels above
    // the centre, so a top edge at 5 needs 5 * 360 / 300 = 6. On 720x1280 a half width of 8 needs
    // 8 * 1280 / 720, about 14.2. On 1024x768 under 50 the layout needs 6 by its width and about
    // 5.75 by its height, so 6.05 stays.
    const Case cases[] = {
        {1280, 720, 0, 5},            // the scene's own zoom shows the layout already
        {1280, 720, 60, 5 * 720 / 600.0f},   // its top edge below the cover
        {1024, 768, 50, 6.05f},       // the proportions' zoom shows more
        {720, 1280, 0, 8 * 1280 / 720.0f},   // its sides on a tall screen
    };
    for (const Case& c : cases) {
        TestWorld world;
        world.platform.screen = {c.w, c.h};
        engine::Camera* camera = nullptr;
        float cover = 0;
        world.engine.registerScene("Menu Startowe", [&](engine::Scene& s) {
            engine::GameObject& o = s.createObject("Camera");
            camera = &o.addComponent<engine::Camera>();
            camera->size = 5;
            auto& fit = o.addComponent<DopasujKamereDoEkranu>();
            // Half the width and half the height of the layout, measured from the centre of the
            // view.
            fit.keepInView = {8, 5};
            // The callback reads the local variable by reference, so assigning cover later is
            // enough for the next frame to see the change.
            fit.coveredTop = [&cover] { return cover; };
        });
        world.engine.loadScene("Menu Startowe");
        world.frames(2);
        // Taken while cover is still 0, as the base for the last check.
        const float uncovered = camera->size;
        cover = c.cover;
        world.frames(1);
        EXPECT_NEAR(camera->size, c.size, 1e-4f) << c.w << "x" << c.h << " under " << c.cover;
        // An open panel's wider view stays in proportion when the cover goes again.
        camera->size *= 1.5f;
        cover = 0;
        world.frames(1);
        EXPECT_NEAR(camera->size, uncovered * 1.5f, 1e-4f) << c.w << "x" << c.h;
    }
}

TEST(CameraFollow, TheRoundCameraTurnsWithTheDetectorTheOtherDoesNot) {
    TestWorld world;
    engine::Scene& s = world.scene();
    engine::GameObject& detector = s.createObject("D");
    engine::GameObject& turning = s.createObject("C1");
    // Both cameras start at a depth of -10 while the detector stays at 0, so a follower that
    // copied the whole position would lose its depth.
    turning.transform().setPosition({0, 0, -10});
    turning.addComponent<ObslugaKamery>().wykrywacz = detector;
    engine::GameObject& upright = s.createObject("C2");
    upright.transform().setPosition({0, 0, -10});
    engine::GameObject& info = s.createObject("Info");
    auto& f = upright.addComponent<ObslugaKameryIInformacjiNaEkranie>();
    f.wykrywacz = detector;
    f.Objekt1 = info;
    f.Pozycjonowanie1 = {1, -2};
    detector.transform().setPosition({5, 6, 0});
    detector.transform().setRotation(engine::Quaternion::euler(0, 0, 30));
    world.frames(1);
    EXPECT_EQ(turning.transform().position(), (engine::Vector3{5, 6, -10}));
    EXPECT_NEAR(turning.transform().eulerAngles().z, 30, 1e-3);
    // The upright camera does not centre on the detector: 16.2 is 10.2 above the detector's y of
    // 6.
    EXPECT_NEAR(upright.transform().position().y, 16.2, 1e-4);
    EXPECT_NEAR(upright.transform().eulerAngles().z, 0, 1e-3);
    // The offset is added to the detector's position, not to the camera's, and is not turned by
    // the 30 degrees: 5 + 1 and 6 - 2.
    EXPECT_EQ(info.transform().position(), (engine::Vector3{6, 4, 0}));
}

TEST(CameraFollow, AnObjectKeptAtAnOffsetFromTheCameraFollowsItInTheSameFrameWhicheverWasMadeFirst) {
    TestWorld world;
    engine::Scene& s = world.scene();
    engine::GameObject& sign = s.createObject("Pozycja Startowa");  // made before the camera it follows
    engine::GameObject& detector = s.createObject("D");
    engine::GameObject& camera = s.createObject("Camera");
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<ObslugaKamery>().wykrywacz = detector;
    auto& offset = sign.addComponent<PozycjaStartowa>();
    offset.ObjektOdniesienia = camera;
    offset.PozycjonowanieX = 1, offset.PozycjonowanieY = -2;
    // Lets everything settle at the old place first. After the move a single frame has to carry
    // the change from detector to camera to sign; a sign placed before its camera would still
    // stand at (1, -2).
    world.frames(1);
    detector.transform().setPosition({5, 6, 0});
    world.frames(1);
    EXPECT_EQ(camera.transform().position(), (engine::Vector3{5, 6, -10}));
    EXPECT_EQ(sign.transform().position(), (engine::Vector3{6, 4, 0})) << "not a frame behind the camera";
}

TEST(Ground, TheSecondPictureOnlyWhenChosen) {
    // Declared outside the loop because the components keep pointers to them, and the check below
    // compares addresses.
    engine::Sprite first{"GrassGround", {}, {1, 1}}, second{"SandGround", {}, {1, 1}};
    for (int chosen : {0, 1, 2}) {
        TestWorld world;
        // For 0 the key stays unset, which covers a player who has never chosen a background.
        if (chosen) world.settings.setInt("WybraneTlo", chosen);
        engine::GameObject& ground = world.scene().createObject("TLO");
        ground.transform().setLocalScale({2, 2, 1});
        ground.addComponent<engine::SpriteRenderer>().sprite = &first;
        ground.addComponent<TLO>().TLO2 = &second;
        world.frames(1);
        const engine::Sprite* shown = ground.getComponent<engine::SpriteRenderer>()->sprite;
        EXPECT_EQ(shown, chosen == 2 ? &second : &first) << chosen;
        // The second picture comes with a scale of its own, while the first keeps the scale set in
        // the scene.
        EXPECT_EQ(ground.transform().localScale(), chosen == 2 ? (engine::Vector3{6.4f, 6.4f, 1}) : (engine::Vector3{2, 2, 1}));
    }
}

TEST(Ground, TilesAreNamedInOrderAndMirroredAgainstTheirNeighbours) {
    TestWorld world;
    engine::Scene& s = world.scene();
    s.createObject("TloGry");
    engine::GameObject& tile = s.createObject("Tile");
    tile.transform().setPosition({0, 0, 8});
    tile.addComponent<engine::SpriteRenderer>();
    auto& tiler = s.createObject("Tiler").addComponent<TworzTlo>();
    tiler.objekt = tile;
    tiler.OdstepX = 10;
    tiler.OdstepY = 5;
    tiler.iloscX = 3;
    tiler.iloscY = 2;
    tiler.B();
    struct Expect {
        const char* name;
        float x, y;
        bool flipX, flipY;
    };
    // Numbers run along a row and then down, with the first tile one step to the right of the
    // template. Tile 5 is the second in the second row: x is 2 * 10, y is -5, and the depth of 8
    // is the template's. Every second column is flipped in x and the first row in y, so neighbours
    // mirror each other.
    const Expect tiles[] = {{"BACKGROUND (1)", 10, 0, false, true}, {"BACKGROUND (2)", 20, 0, true, true},
                            {"BACKGROUND (3)", 30, 0, false, true}, {"BACKGROUND (4)", 10, -5, false, false},
                            {"BACKGROUND (5)", 20, -5, true, false}, {"BACKGROUND (6)", 30, -5, false, false}};
    for (const Expect& e : tiles) {
        engine::GameObject* t = s.find(e.name);
        ASSERT_NE(t, nullptr) << e.name;
        EXPECT_EQ(t->transform().position(), (engine::Vector3{e.x, e.y, 8})) << e.name;
        EXPECT_EQ(t->transform().parent(), &s.find("TloGry")->transform());
        auto* sprite = t->getComponent<engine::SpriteRenderer>();
        EXPECT_EQ(sprite->flipX, e.flipX) << e.name;
        EXPECT_EQ(sprite->flipY, e.flipY) << e.name;
    }
    // Three by two makes six tiles, so a seventh would mean a count running one too far.
    EXPECT_EQ(s.find("BACKGROUND (7)"), nullptr);

    tiler.iloscY = 0;
    // Objects are counted because the names from the first run are still there and a search by
    // name would find those.
    std::size_t before = s.objects().size();
    tiler.B();
    EXPECT_EQ(s.objects().size(), before);
}

TEST(CameraFollow, AnObjectKeptAtAnOffsetFromItsReferenceKeepsItsDepth) {
    TestWorld world;
    engine::Scene& s = world.scene();
    engine::GameObject& reference = s.createObject("Ref");
    engine::GameObject& carried = s.createObject("Carried");
    carried.transform().setPosition({0, 0, -3});
    auto& keep = carried.addComponent<PozycjaStartowa>();
    keep.ObjektOdniesienia = reference;
    keep.PozycjonowanieX = 2;
    keep.PozycjonowanieY = -1;
    reference.transform().setPosition({10, 20, 5});
    world.frames(1);
    // x and y are the reference's plus the offset, 10 + 2 and 20 - 1; the depth stays at -3 and
    // does not become the reference's 5.
    EXPECT_EQ(carried.transform().position(), (engine::Vector3{12, 19, -3}));
}

/*
 * Tests single parts of the round inside a loaded scene: an object that cannot be dug up, the
 * overlays the canvas adds on request, and a picture on the inventory screen. The parts share the
 * detector and the camera, so the expected places are worked out from where those two stand. The
 * tests drive the parts as the game does, through collisions, messages sent by name and taps.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "game/effects/CanvasS.hpp"
#include "game/menu/SkalowaniePrzedmiotowWEkwipunku.hpp"
#include "game/round/ObslugaPrzedmiotowEq.hpp"
#include "game/scenes/Catalogue.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace roundtest {
namespace {

using namespace zorvik;

struct RoundPieces : ::testing::Test {
    void SetUp() override {
        w.settings.setInt(kCzasTrwania, 5);
        w.load();
        w.frames(1);
    }
    engine::Transform& detector() { return w.object("Zorvik STEROWANIE").transform(); }
    RoundWorld w;
};

TEST_F(RoundPieces, AnUndiggableObjectRisesToItsDepthOnItsFirstDetection) {
    engine::GameObject& o = w.scene().createObject("Ornament");
    o.transform().setPosition({0, 0, 9});
    o.transform().setEulerAngles({0, 0, 40});
    o.addComponent<engine::CircleCollider>();
    o.addComponent<engine::AudioSource>();
    auto& eq = o.addComponent<ObslugaPrzedmiotowEq>();
    // For this component the value is a depth: the first detection lifts the object from z 9 to z
    // 3.
    eq.WartoscPrzedmiotu = 3;
    w.frames(1);
    engine::Vector3 placed = o.transform().position();
    // After its first frame the object must lie on the field, whose centre is (100, 50), the point
    // the minimap is centred on.
    EXPECT_TRUE(placed.x >= -255 && placed.x <= 455 && placed.y >= -325 && placed.y <= 425);
    // The second pass must change nothing: Wykryte stays 1 and the depth stays 3.
    for (int pass = 0; pass < 2; ++pass) {
        engine::Vector3 head = w.object("Zorvik").transform().position();
        // Only x and y follow the head; z is kept, so the second pass starts from the depth the
        // first one left.
        o.transform().setPosition({head.x, head.y, o.transform().position().z});
        o.getComponent<engine::Collider>()->setEnabled(false);
        o.getComponent<engine::Collider>()->setEnabled(true);
        w.frames(1);
        EXPECT_EQ(eq.Wykryte, 1);
        EXPECT_EQ(o.transform().position().z, 3);
        EXPECT_EQ(o.transform().rotation().z, 0);
        // The detector moves aside, so the next pass has to bring the object to a new place under
        // the head.
        detector().setPosition(detector().position() + engine::Vector3{20, 0, 0});
        w.frames(1);
    }
}

TEST_F(RoundPieces, OverlaysArePlacedByTheDetectorAndTheCameraUnderTheCanvas) {
    detector().setPosition({120, 60, 0});
    w.frames(1);
    engine::GameObject& canvas = w.object("CanvasS");
    struct Case { const char* message; const char* clone; engine::Vector3 at; };
    // Places are offsets from the detector at (120, 60). The description's background and text lie
    // 50 to the right, at x 170, beside the normal view, and the finishing control lies 8 to the
    // right and 6.1 up, at (128, 66.1).
    for (Case c : {Case{"WklejTlo", "TLO(Clone)", {120, 60, -3}},
                   Case{"WklejTloPrzedmiotu", "TloPrzedmiotu(Clone)", {120, 60, -2}},
                   Case{"WklejTloOpisuPrzedmiotu", "TloOpisuPrzedmiotu(Clone)", {170, 60, -1}},
                   Case{"WklejNapisKoniecGry", "KoniecGry(Text)(Clone)", {120, 66.1f, -2}},
                   Case{"WklejNapisPauza", "Pauza(Text)(Clone)", {120, 65.5f, -2}},
                   Case{"WklejOpisPrzedmiotu", "Opis(Clone)", {170, 57, -7}},
                   Case{"WklejPrzyciskKoniecGry", "PrzyciskKoniecGry(Clone)", {128, 66.1f, -2}}}) {
        w.scene().sendMessage(canvas, c.message);
        engine::GameObject& o = w.object(c.clone);
        EXPECT_EQ(o.transform().parent(), &canvas.transform()) << c.clone;
        engine::Vector3 p = o.transform().position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4) << c.clone;
        EXPECT_NEAR(p.y, c.at.y, 1e-4) << c.clone;
        EXPECT_NEAR(p.z, c.at.z, 1e-4) << c.clone;
    }
    // This message carries a string, which becomes the new object's name, so the text can be found
    // by it later.
    w.scene().sendMessage(canvas, "WklejNapisIloscPrzedmiotu", std::string("Counter"));
    EXPECT_EQ(w.object("Counter").transform().parent(), &canvas.transform());
}

TEST_F(RoundPieces, APictureOnTheInventoryScreenEnlargesBesideItsDescription) {
    w.round().Ekwipunek = {"Przedmiot9"};
    w.round().IlosciPrzedmiotowWEkwipunku = {1};
    w.round().WYSWIETL();
    ASSERT_TRUE(w.framesUntil([&] { return w.mode() == mode::kInventory; }, 10));
    engine::GameObject& picture = w.object("Przedmiot9(Clone)");
    auto* scaling = picture.getComponent<SkalowaniePrzedmiotowWEkwipunku>();
    ASSERT_NE(scaling, nullptr);
    EXPECT_EQ(scaling->opis.get(), w.scene().find("Opis(Clone)"));
    // Both places are taken before the tap, because enlarging moves the picture and the detector.
    engine::Vector3 camera = w.object("Main Camera").transform().position();
    engine::Vector3 before = picture.transform().position();
    float step = findKind(9).enlargeStep;
    // WezSkale gives six steps above the resting 0.5, while the enlarged picture below stands at
    // five steps.
    EXPECT_FLOAT_EQ(scaling->WezSkale(), 0.5f + 6 * step);

    w.tap(w.screenPoint(before));
    EXPECT_TRUE(scaling->powieksz);
    EXPECT_NEAR(picture.transform().position().x, camera.x + 50, 1e-3);
    EXPECT_NEAR(picture.transform().position().y, camera.y + 3.8f, 1e-3);
    EXPECT_NEAR(picture.transform().localScale().x, 0.5f + 5 * step, 1e-5);
    // The detector moves by the same 50 as the picture, to where the description lies.
    EXPECT_NEAR(detector().position().x, camera.x + 50, 1e-3);

    // The second tap has to aim at the picture's new place; it undoes the enlarging and returns
    // picture, scale and detector to where they were.
    w.tap(w.screenPoint(picture.transform().position()));
    EXPECT_FALSE(scaling->powieksz);
    EXPECT_EQ(picture.transform().position(), before);
    EXPECT_NEAR(picture.transform().localScale().x, 0.5f, 1e-6);
    EXPECT_NEAR(detector().position().x, camera.x, 1e-3);
}

}  // namespace
}  // namespace roundtest

// The inventory pictures in the menu: the sale price, the detail view and selling, on a small
// "Menu Startowe" of the objects the pictures look up.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TextMesh.hpp"
#include "game/menu/SkalowaniePrzedmiotowWEkwipunku.hpp"
#include "game/menu/inventory/USTAWPRZYCISKSPRZEDAZY.hpp"
#include "game/scenes/RoundTemplates.hpp"
#include "game/shared/Labels.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

// Records the messages a menu object receives.
struct Received : engine::BehaviourOf<Received> {
    int refreshes = 0;
    // Kept in order of arrival, so back() is the text shown last.
    std::vector<std::string> texts;
    void AktualizacjaJezyka() { ++refreshes; }
    // Receives only the part that follows the translated label, with its leading space, such as "
    // 10".
    void ZmienJezykMessage(std::string suffix) { texts.push_back(std::move(suffix)); }
    const engine::MessageTable& messages() const override {
        // Built on the first call and shared by each instance. It holds pointers to members, not
        // to one object, so the menu and the price label can use the same table.
        static const engine::MessageTable table = engine::MessageTable{}
            .on("AktualizacjaJezyka", &Received::AktualizacjaJezyka)
            .on("ZmienJezykMessage", &Received::ZmienJezykMessage);
        return table;
    }
};

// The camera's place with the panel open. Pictures are put 84 in front of it, at z -10 + 84 = 74,
// the depth the real panel gives them.
constexpr engine::Vector3 kPanel{0, -200, -10};

// Replaces the full menu with the few objects a picture looks up by name, two of which only record
// what they are sent. The templates and the stored records are in place before the scene starts.
// The records pair by position: three pieces of Przedmiot7 and one of Przedmiot9, with 100 in
// money.
struct MenuPictures : ::testing::Test {
    MenuPictures() {
        world.engine.registerScene("Menu Startowe", [](engine::Scene& s) {
            engine::GameObject& camera = s.createObject("Main Camera");
            camera.transform().setPosition(kPanel);
            camera.addComponent<engine::Camera>().size = 6.7f;
            s.createObject("Funkcje+AktualnaWersja").addComponent<Received>();
            s.createObject("CenaPrzedmiotu").addComponent<Received>();
            s.createObject("SprzedajPrzycisk").addComponent<USTAWPRZYCISKSPRZEDAZY>();
        });
        registerRoundTemplates(world.engine);
        world.settings.setString("Pieniadze", "100");
        world.settings.setString("EkwipunekWMenuT", "Przedmiot7*Przedmiot9*");
        world.settings.setString("IlosciPrzedmiotowWEkwipunkuWMenuT", "3*1*");
        world.engine.startWith("Menu Startowe");
    }

    // A picture on the grid, with its count label, as the panel builds them.
    engine::GameObject& picture(const std::string& name, std::int16_t value, float multiplier, engine::Vector3 at) {
        // The result is dereferenced without a check, so the name has to be one of the registered
        // templates.
        const engine::GameObject* original = world.resources.templateObject(name);
        engine::GameObject& p = world.scene().instantiate(*original, at, engine::Quaternion::identity());
        auto& scaling = *p.getComponent<SkalowaniePrzedmiotowWEkwipunku>();
        // Set before the picture's first frame, because that frame replaces the raw value with the
        // price of one piece. Each test therefore runs a frame before it checks or sells.
        scaling.wartoscPrzedmiotu = value;
        scaling.mnoznikWartosciPrzedmiotu = multiplier;
        // The label is tied to its picture by name alone: the clone's name plus ILOSC, as in
        // "Przedmiot7(Clone)ILOSC".
        engine::GameObject& label = world.scene().createObject(p.name() + "ILOSC");
        label.addComponent<engine::TextMesh>().text = "?";
        return p;
    }
    SkalowaniePrzedmiotowWEkwipunku& scaling(engine::GameObject& p) {
        return *p.getComponent<SkalowaniePrzedmiotowWEkwipunku>();
    }
    engine::Vector3 camera() { return world.scene().find("Main Camera")->transform().position(); }
    Received& menu() { return *world.scene().find("Funkcje+AktualnaWersja")->getComponent<Received>(); }
    Received& price() { return *world.scene().find("CenaPrzedmiotu")->getComponent<Received>(); }
    std::string stored(const char* key) { return world.settings.getString(key); }
    // What the last flush put on disk.
    std::string saved(const char* key) {
        // Reads the file and not the settings in memory, so a change that was never flushed shows
        // up as a difference. Each key holds an object with its content under "value"; content
        // that is not text would make get throw.
        auto text = world.platform.fileSystem.read("settings.json");
        if (!text) return "<nothing saved>";
        nlohmann::json all = nlohmann::json::parse(*text);
        return all.contains(key) ? all[key]["value"].get<std::string>() : "<absent>";
    }
    void press(engine::GameObject& p) {
        // Uses the camera as it stands now, so the picture has to be in view when it is pressed.
        engine::Vector2 at = engine::Camera::main(world.scene())->worldToScreen(p.transform().position(),
                                                                                 world.platform.screen);
        // Finger down and finger up fall in separate frames, so the picture sees a press and then
        // a release.
        world.platform.down(0, at.x, at.y);
        world.frames(1);
        world.platform.up(0, at.x, at.y);
        world.frames(1);
    }
    void sellButton() {
        // Calls the button's operation directly, so it works even when the detail view is not
        // showing. The frame that follows passes before the tests look for removed objects.
        world.scene().find("SprzedajPrzycisk")->getComponent<USTAWPRZYCISKSPRZEDAZY>()->Sprzedaj();
        world.frames(1);
    }

    enginetest::TestWorld world;
};

TEST_F(MenuPictures, ThePriceOfOnePieceIsTheValueTimesItsMultiplierRoundedToEven) {
    struct Case { std::int16_t value; float multiplier; std::int16_t price; };
    // Halves go to the even neighbour: 7 * 1.5 = 10.5 gives 10, while 5 * 1.5 = 7.5 gives 8.
    for (Case c : {Case{7, 1.5f, 10}, Case{5, 1.5f, 8}, Case{12, 1.0f, 12}}) {
        engine::GameObject& p = picture("Przedmiot7", c.value, c.multiplier, kPanel + engine::Vector3{-9.45f, 4.8f, 84});
        world.frames(1);
        // The field itself now holds the price. Pictures of earlier cases stay in the scene under
        // the same name, so each case goes by its own reference.
        EXPECT_EQ(scaling(p).wartoscPrzedmiotu, c.price) << c.value << " x " << c.multiplier;
        // The name without "(Clone)" is the form the stored records use, so a sale can find its
        // entry by it.
        EXPECT_EQ(scaling(p).nazwaPrzedmiotuBezClone, "Przedmiot7");
    }
}

TEST_F(MenuPictures, SellingOneOfThreeKeepsThePictureWithTwoAndGoesBackToTheGrid) {
    const engine::Vector3 at = kPanel + engine::Vector3{-9.45f, 4.8f, 84};
    engine::GameObject& p = picture("Przedmiot7", 7, 1.5f, at);
    world.frames(1);
    press(p);
    ASSERT_TRUE(scaling(p).powieksz);
    EXPECT_FLOAT_EQ(camera().x, kPanel.x + 50);
    // The picture moves by the same 50 as the camera, away from the rest of the grid.
    EXPECT_FLOAT_EQ(p.transform().position().x, kPanel.x + 50);
    ASSERT_FALSE(price().texts.empty());
    EXPECT_EQ(price().texts.back(), " 10");

    sellButton();
    // 100 plus one piece at 10, the rounded price of 7 * 1.5. The count in the first place drops
    // from 3 to 2 and the other entry keeps its 1.
    EXPECT_EQ(stored("Pieniadze"), "110");
    EXPECT_EQ(stored("EkwipunekWMenuT"), "Przedmiot7*Przedmiot9*");
    EXPECT_EQ(stored("IlosciPrzedmiotowWEkwipunkuWMenuT"), "2*1*");
    EXPECT_EQ(saved("IlosciPrzedmiotowWEkwipunkuWMenuT"), "2*1*") << "a sale is flushed";
    EXPECT_EQ(labelOf(world.scene().find("Przedmiot7(Clone)ILOSC")), "2");
    EXPECT_EQ(menu().refreshes, 1);
    EXPECT_FALSE(scaling(p).powieksz);
    EXPECT_FLOAT_EQ(camera().x, kPanel.x);
    // Compared exactly: the picture has to return to the very place it was built at.
    EXPECT_EQ(p.transform().position(), at);
}

TEST_F(MenuPictures, SellingTheLastPieceRemovesThePictureAndItsLabel) {
    engine::GameObject& p = picture("Przedmiot9", 20, 1.0f, kPanel + engine::Vector3{-9.45f, 3.3f, 84});
    world.frames(1);
    press(p);
    sellButton();
    EXPECT_EQ(stored("Pieniadze"), "120");
    // The name and its count leave their lists together. If only one went, later entries would be
    // paired with the wrong counts.
    EXPECT_EQ(stored("EkwipunekWMenuT"), "Przedmiot7*");
    EXPECT_EQ(stored("IlosciPrzedmiotowWEkwipunkuWMenuT"), "3*");
    // The picture is gone, so p must not be used from here on; the checks search by name.
    EXPECT_EQ(world.scene().find("Przedmiot9(Clone)"), nullptr);
    EXPECT_EQ(world.scene().find("Przedmiot9(Clone)ILOSC"), nullptr);
    EXPECT_FLOAT_EQ(camera().x, kPanel.x) << "back from the detail view";
    sellButton();
    EXPECT_EQ(stored("Pieniadze"), "120") << "the button forgets a sold-out picture";
}

TEST_F(MenuPictures, SellingAllOfEachEntryAddsEveryPiece) {
    engine::GameObject& a = picture("Przedmiot7", 10, 1.0f, kPanel + engine::Vector3{-9.45f, 4.8f, 84});
    engine::GameObject& b = picture("Przedmiot9", 20, 1.0f, kPanel + engine::Vector3{-9.45f, 3.3f, 84});
    world.frames(1);
    for (engine::GameObject* p : {&a, &b}) {
        // Blocks the picture before selling it, the state sell-all also leaves its pictures in.
        scaling(*p).ZablokujMozliwoscKlikniecia();
        // With true the whole entry is sold at once: 100 + 3 * 10 + 1 * 20 = 150. The second
        // picture has to find its entry in records the first sale has already shortened.
        scaling(*p).Sprzedaj(true);
    }
    world.frames(1);
    EXPECT_EQ(stored("Pieniadze"), "150");
    EXPECT_EQ(stored("EkwipunekWMenuT"), "");
    EXPECT_EQ(stored("IlosciPrzedmiotowWEkwipunkuWMenuT"), "");
    EXPECT_EQ(world.scene().find("Przedmiot7(Clone)"), nullptr);
    EXPECT_FLOAT_EQ(camera().x, kPanel.x) << "sell-all never moves the view";
}

TEST_F(MenuPictures, ABlockedPictureIgnoresPresses) {
    engine::GameObject& p = picture("Przedmiot7", 7, 1.5f, kPanel + engine::Vector3{-9.45f, 4.8f, 84});
    world.frames(1);
    // The same press on the same spot enlarges an unblocked picture, so here only the block can
    // stop it.
    scaling(p).ZablokujMozliwoscKlikniecia();
    press(p);
    EXPECT_FALSE(scaling(p).powieksz);
    EXPECT_FLOAT_EQ(camera().x, kPanel.x);
}

TEST_F(MenuPictures, AnEntryMissingFromTheRecordsOrMoneyThatDoesNotParseChangesNothing) {
    struct Case { const char* money; const char* names; const char* why; };
    // In the first case the picture on screen has no entry left in the names; in the second the
    // entry is there but the money has a letter in it. Both have to be refused before anything is
    // written.
    for (Case c : {Case{"100", "Przedmiot9*", "the picture's entry is gone"},
                   Case{"12x", "Przedmiot7*Przedmiot9*", "the money does not parse"}}) {
        world.settings.setString("Pieniadze", c.money);
        world.settings.setString("EkwipunekWMenuT", c.names);
        world.settings.setString("IlosciPrzedmiotowWEkwipunkuWMenuT", "3*1*");
        engine::GameObject& p = picture("Przedmiot7", 7, 1.5f, kPanel + engine::Vector3{-9.45f, 4.8f, 84});
        world.frames(1);
        press(p);
        sellButton();
        EXPECT_EQ(stored("Pieniadze"), c.money) << c.why;
        EXPECT_EQ(stored("EkwipunekWMenuT"), c.names) << c.why;
        EXPECT_EQ(stored("IlosciPrzedmiotowWEkwipunkuWMenuT"), "3*1*") << c.why;
        // A refused sale keeps the picture but still leaves the detail view.
        EXPECT_NE(world.scene().find("Przedmiot7(Clone)"), nullptr) << c.why;
        EXPECT_FALSE(scaling(p).powieksz) << c.why << ": back to the grid";
        EXPECT_FLOAT_EQ(camera().x, kPanel.x) << c.why;
        // Removed so that the next case's search by name finds its own picture and not this one.
        world.scene().destroy(p);
        world.frames(1);
    }
}

}  // namespace
}  // namespace zorvik

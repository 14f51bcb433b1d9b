// The menu inventory panel on the menu scene: built and removed by its routine, its grid and count
// labels, a picture pressed and sold through the detail view, and sell-all with its confirmation.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "game/menu/SkalowaniePrzedmiotowWEkwipunku.hpp"
#include "game/menu/inventory/InventoryRules.hpp"
#include "game/scenes/Catalogue.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/menu/MenuWorld.hpp"

namespace menutest {
namespace {

using namespace zorvik;

// Runs the whole menu scene through MenuWorld and checks the inventory panel from stored records
// to pictures, labels, camera and money. start() writes the names and counts as two parallel
// star-separated lists, paired by position, and has to come first because it also loads the menu
// that reads them. One message both opens and closes the panel. The work is spread over frames, so
// settle() waits for EkwipunekZajety to clear before anything is checked. Sales are then followed
// back into the same records.
struct InventoryPanel : ::testing::Test {
    void start(const std::string& names, const std::string& counts, const std::string& money = "0") {
        w.settings.setString("EkwipunekWMenuT", names);
        w.settings.setString("IlosciPrzedmiotowWEkwipunkuWMenuT", counts);
        w.settings.setString(kPieniadze, money);
        w.loadMenu();
        w.frames(1);
    }
    // Runs frames until the panel's routine is done.
    void settle() { ASSERT_TRUE(w.framesUntil([&] { return !w.menu().EkwipunekZajety; }, 100)); }
    // Expects a closed panel, since the same message would close an open one. A timeout inside
    // settle() is reported as a failure, but its ASSERT leaves only settle(), so the test itself
    // goes on.
    void open() {
        w.send("OtworzZamknijPrzedmioty");
        settle();
    }
    float cameraSize() { return engine::Camera::main(w.scene())->size; }
    std::string names() { return w.settings.getString("EkwipunekWMenuT"); }
    std::string counts() { return w.settings.getString("IlosciPrzedmiotowWEkwipunkuWMenuT"); }
    // Finds the pictures by tag. The count labels do not carry it, so they are looked up by name
    // instead.
    std::vector<engine::GameObject*> pictures() { return w.scene().findAllWithTag("EKWIPUNEK"); }
    // The price of one piece of a catalogue find (the rounding is checked on its own).
    int priceOf(int number) {
        // Takes the price from the game's own catalogue and rule, so the sale tests hold whatever
        // the catalogue's numbers are.
        const FindKind& k = findKind(number);
        return salePrice(std::int16_t(k.value), k.saleMultiplier);
    }

    MenuWorld w;
};

TEST_F(InventoryPanel, OpeningShowsEveryKindInColumnsOfEightWithItsCount) {
    std::string stored, storedCounts;
    // Nine kinds are one more than a column holds, so the ninth has to begin a second column. Kind
    // n gets count n, which makes a label paired with the wrong name show a wrong number.
    for (int n = 1; n <= 9; ++n) {
        stored += "Przedmiot" + std::to_string(n) + "*";
        storedCounts += std::to_string(n) + "*";
    }
    start(stored, storedCounts);
    // Read before opening, because opening changes the size. The menu has to remember this value
    // in K and restore it on closing.
    const float outside = cameraSize();
    open();
    EXPECT_TRUE(w.menu().Potwarte);
    EXPECT_FLOAT_EQ(w.cameraY(), -200);
    EXPECT_NEAR(cameraSize(), 6.7f, 1e-4);
    EXPECT_EQ(w.menu().K, outside);
    ASSERT_EQ(pictures().size(), 9u);
    // The grid is laid out around the camera's position in the open panel, so this is read after
    // opening.
    const engine::Vector3 c = w.camera();
    engine::Vector3 first = w.object("Przedmiot1(Clone)").transform().position();
    EXPECT_NEAR(first.x, c.x - 9.45f, 1e-4);
    EXPECT_NEAR(first.y, c.y + 4.8f, 1e-4);
    EXPECT_FLOAT_EQ(first.z, 74);
    engine::Vector3 eighth = w.object("Przedmiot8(Clone)").transform().position();
    EXPECT_NEAR(eighth.x, first.x, 1e-4);
    // Rows are 1.5 apart: the eighth picture lies seven rows under the first, 4.8 - 7 * 1.5 =
    // -5.7.
    EXPECT_NEAR(eighth.y, c.y - 5.7f, 1e-4);
    engine::Vector3 ninth = w.object("Przedmiot9(Clone)").transform().position();
    // The ninth picture is back at the top row, one column width of 1.95 to the right.
    EXPECT_NEAR(ninth.x, first.x + 1.95f, 1e-4);
    EXPECT_NEAR(ninth.y, first.y, 1e-4);
    EXPECT_EQ(w.text("Przedmiot3(Clone)ILOSC"), "3");
    engine::Vector3 label = w.object("Przedmiot3(Clone)ILOSC").transform().position();
    engine::Vector3 third = w.object("Przedmiot3(Clone)").transform().position();
    EXPECT_NEAR(label.x, third.x - 0.7f, 1e-4);
    EXPECT_NEAR(label.y, third.y + 0.45f, 1e-4);
    EXPECT_NEAR(label.z, third.z - 4.2f, 1e-4);
    EXPECT_EQ(names(), stored) << "opening never changes the records";
    EXPECT_EQ(counts(), storedCounts);

    // Closing has to remove the labels as well as the pictures. They are separate objects, so an
    // empty pictures() would not show a label left behind.
    w.send("OtworzZamknijPrzedmioty");
    settle();
    EXPECT_FALSE(w.menu().Potwarte);
    EXPECT_TRUE(pictures().empty());
    EXPECT_EQ(w.scene().find("Przedmiot3(Clone)ILOSC"), nullptr);
    EXPECT_FLOAT_EQ(w.cameraY(), -30);
    EXPECT_FLOAT_EQ(cameraSize(), outside);
}

TEST(InventoryPanelCamera, TheOpenPanelFitsEveryScreenTheMenuFits) {
    struct Case { engine::ScreenSize screen; float outside, open; };
    // The narrower the screen is for its height, the larger both sizes get: 1280x720 gives 5 and
    // 6.7, 1000x1100 gives 9 and 12.
    for (Case c : {Case{{1280, 720}, 5, 6.7f}, Case{{1280, 960}, 6.05f, 8.25f}, Case{{1280, 1024}, 6.86f, 9.31f},
                   Case{{1280, 1200}, 7.99f, 10.99f}, Case{{1000, 1100}, 9, 12}}) {
        MenuWorld w;
        // Set before the menu loads, so that the start-up already fits its camera to this screen.
        // That is why each case has a world of its own.
        w.platform.screen = c.screen;
        w.loadMenu();
        w.frames(1);
        engine::Camera& camera = *engine::Camera::main(w.scene());
        EXPECT_FLOAT_EQ(camera.size, c.outside) << c.screen.height;
        w.send("OtworzZamknijPrzedmioty");
        w.frames(2);
        EXPECT_NEAR(camera.size, c.open, 1e-4) << c.screen.height;
        w.send("OtworzZamknijPrzedmioty");
        w.frames(2);
        EXPECT_FLOAT_EQ(camera.size, c.outside) << c.screen.height;
    }
}

TEST_F(InventoryPanel, AnEmptyInventoryOpensAndClosesJustThePanel) {
    start("", "");
    // Even with no picture to build, the routine has to clear EkwipunekZajety, or settle() would
    // time out.
    open();
    EXPECT_FLOAT_EQ(w.cameraY(), -200);
    EXPECT_TRUE(pictures().empty());
    w.send("OtworzZamknijPrzedmioty");
    settle();
    EXPECT_FLOAT_EQ(w.cameraY(), -30);
}

TEST_F(InventoryPanel, ASecondPressWhileBuildingIsIgnored) {
    start("Przedmiot1*Przedmiot2*Przedmiot3*", "1*1*1*");
    w.send("OtworzZamknijPrzedmioty");
    // The flag has to be up as soon as the first press returns. Otherwise the second press would
    // not meet a busy panel and the test would prove nothing.
    ASSERT_TRUE(w.menu().EkwipunekZajety);
    w.send("OtworzZamknijPrzedmioty");
    settle();
    EXPECT_TRUE(w.menu().Potwarte);
    // Three pictures, not six: the second press neither closed the panel nor started another
    // build.
    EXPECT_EQ(pictures().size(), 3u);
}

TEST_F(InventoryPanel, APicturePressedWhileTheGridIsBuiltLeavesTheGridInPlace) {
    start("Przedmiot1*Przedmiot2*Przedmiot3*", "1*1*1*");
    w.send("OtworzZamknijPrzedmioty");
    // Kept before the tap, which moves the camera 50 to the right while pictures are still being
    // added.
    const engine::Vector3 grid = w.camera();
    w.tapObject("Przedmiot1(Clone)");  // two frames: the second picture comes meanwhile
    ASSERT_FLOAT_EQ(w.camera().x, grid.x + 50);
    settle();
    // The third picture belongs to the grid's place saved above, in the third row: 4.8 - 2 * 1.5 =
    // 1.8. Placed by the camera's current position, it would land 50 too far right.
    EXPECT_NEAR(w.object("Przedmiot3(Clone)").transform().position().x, grid.x - 9.45f, 1e-4);
    EXPECT_NEAR(w.object("Przedmiot3(Clone)").transform().position().y, grid.y + 1.8f, 1e-4);
}

TEST_F(InventoryPanel, ANameWithoutAPictureIsLeftOutAndTheRestShows) {
    start("Przedmiot1*Zgubiony*Przedmiot2*", "1*4*2*");
    // The capture has to exist before the panel opens, since the message is logged during the
    // build.
    engine::Log::Capture log;
    open();
    EXPECT_EQ(pictures().size(), 2u);
    EXPECT_TRUE(log.contains("The menu inventory holds \"Zgubiony\", which has no picture"));
    // 3.3 is 4.8 - 1.5, the second row: the skipped name leaves no gap in the grid.
    EXPECT_NEAR(w.object("Przedmiot2(Clone)").transform().position().y, w.camera().y + 3.3f, 1e-4);
}

TEST_F(InventoryPanel, APicturePressedAndSoldPieceByPieceThroughTheDetailView) {
    start("Przedmiot5*", "2*", "100");
    open();
    const int price = priceOf(5);
    const engine::Vector3 grid = w.camera();
    w.tapObject("Przedmiot5(Clone)");
    EXPECT_FLOAT_EQ(w.camera().x, grid.x + 50);
    EXPECT_EQ(w.text("CenaPrzedmiotu"), "Selling price: " + std::to_string(price));
    // The sale goes through the button in the detail view, which sells one piece of the picture
    // last pressed. It updates the money, the count and the label, then returns the view.
    w.tapObject("SprzedajPrzycisk");
    EXPECT_EQ(w.settings.getString(kPieniadze), std::to_string(100 + price));
    EXPECT_EQ(counts(), "1*");
    EXPECT_EQ(w.text("Przedmiot5(Clone)ILOSC"), "1");
    EXPECT_EQ(w.text("Pieniadze"), "Money: " + std::to_string(100 + price)) << "the menu redrew its money";
    EXPECT_FLOAT_EQ(w.camera().x, grid.x) << "back to the grid";

    // The second sale takes the last piece, so the name, the picture and its label all have to go,
    // not stay with a count of 0.
    w.tapObject("Przedmiot5(Clone)");
    w.tapObject("SprzedajPrzycisk");
    EXPECT_EQ(w.settings.getString(kPieniadze), std::to_string(100 + 2 * price));
    EXPECT_EQ(names(), "");
    EXPECT_TRUE(pictures().empty());
    EXPECT_EQ(w.scene().find("Przedmiot5(Clone)ILOSC"), nullptr);
    EXPECT_FLOAT_EQ(w.camera().x, grid.x);
}

TEST_F(InventoryPanel, SellAllAsksFirstThenSellsEveryPieceAndBlocksThePictures) {
    start("Przedmiot5*Przedmiot9*", "3*1*", "7");
    open();
    w.tapObject("ZapytanieSprzedaj");
    // The question lies 80 below the panel, so cancelling has to return to -200 and not to the
    // main menu.
    EXPECT_FLOAT_EQ(w.cameraY(), -280);
    EXPECT_TRUE(w.menu().Spotwierdzenie);
    w.tapObject("CancelSellAll");
    EXPECT_FLOAT_EQ(w.cameraY(), -200);
    EXPECT_EQ(w.settings.getString(kPieniadze), "7");

    w.tapObject("ZapytanieSprzedaj");
    // Fetched before the sale, because the picture can no longer be found afterwards. The block is
    // checked straight after the tap, while the sale still runs and the object exists; later the
    // pointer would dangle.
    engine::GameObject* second = w.scene().find("Przedmiot9(Clone)");
    w.tapObject("SprzedajWszystkiePrzedmioty");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->getComponent<SkalowaniePrzedmiotowWEkwipunku>()->zablokowane);
    w.frames(5);
    // The price is rounded for one piece and then multiplied by the count, so three pieces bring
    // exactly three times the single price.
    EXPECT_EQ(w.settings.getString(kPieniadze), std::to_string(7 + 3 * priceOf(5) + priceOf(9)));
    EXPECT_EQ(names(), "");
    EXPECT_EQ(counts(), "");
    EXPECT_TRUE(pictures().empty());
    EXPECT_EQ(w.scene().find("Przedmiot9(Clone)ILOSC"), nullptr);
}

TEST_F(InventoryPanel, ClosingWhileSellAllRunsNeverTouchesASoldPicture) {
    start("Przedmiot1*Przedmiot2*Przedmiot3*Przedmiot4*", "1*1*1*1*");
    open();
    // Sent directly, so the sale starts without the confirmation and the closing press arrives
    // while it is running.
    w.send("SprzedajWszystkiePrzedmioty");
    w.send("OtworzZamknijPrzedmioty");  // refused while selling
    w.frames(10);
    EXPECT_TRUE(pictures().empty());
    // The refused press is dropped, not kept for later: the panel is still open after the sale and
    // needs a new press to close.
    EXPECT_TRUE(w.menu().Potwarte);
    w.send("OtworzZamknijPrzedmioty");
    settle();
    EXPECT_FALSE(w.menu().Potwarte);
    EXPECT_FLOAT_EQ(w.cameraY(), -30);
}

TEST_F(InventoryPanel, ClosingWithAPictureEnlargedBringsTheViewBack) {
    start("Przedmiot1*", "2*");
    open();
    const float x = w.camera().x;
    w.tapObject("Przedmiot1(Clone)");
    ASSERT_FLOAT_EQ(w.camera().x, x + 50);
    w.send("OtworzZamknijPrzedmioty");
    settle();
    // Closing from the detail view has to undo the sideways move of 50 as well as the height, or
    // the main menu would be seen off to the side.
    EXPECT_FLOAT_EQ(w.camera().x, x);
    EXPECT_FLOAT_EQ(w.cameraY(), -30);
}

}  // namespace
}  // namespace menutest

// The leaderboard panels against replies our own server never gives (overlong lists and texts,
// its failure code, unknown texts, a trailing line break), a silent server and a closed port.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "game/online/OnlineNames.hpp"
#include "tests/game/online/MenuOnlineWorld.hpp"
#include "tests/game/online/OnlineWorld.hpp"
#include "tests/support/LoopbackHttp.hpp"

namespace onlinetest {
namespace {

using enginetest::CannedReply;
using enginetest::LoopbackEndpoint;

const std::string kPlaceholder(zorvik::online::kListPlaceholder);

// times counts pieces, not bytes: 560 times "ż" gives 560 characters but 1120 bytes in UTF-8.
std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// A score list of `count` records whose text is exactly `length` characters: the last name is
// padded to fit.
std::string listOfLength(std::size_t length) {
    // The head is 57 characters and the tail 18, so a length of 600 leaves 525 letters for the
    // second name. length must be at least 75, because the subtraction is unsigned.
    std::string list = "NazwaUzytkownika:Ola|NajlepszyWynik:900;NazwaUzytkownika:";
    const std::string tail = "|NajlepszyWynik:5;";
    list += repeated("e", length - list.size() - tail.size()) + tail;
    return list;
}

// Answers the requests the menu makes by itself, so that a test only has to set the replies it is
// about. The echo of the log is off for the life of the fixture.
struct Replies : ::testing::Test {
    Replies() {
        engine::Log::setEcho(false);
        server.answer("/rozneInfo.php", {200, "2", 0});
        server.answer("/Czas.php", {200, "1000", 0});
        server.answer(protectedPath("OdczytajDaneDoRejestracji"), {200, "", 0});
    }
    ~Replies() override { engine::Log::setEcho(true); }

    // Counts from the start of the server, so a test that wants the requests of one step takes the
    // difference of two calls. The path must match exactly.
    std::size_t seen(const std::string& path) {
        std::size_t n = 0;
        for (const auto& r : server.seen()) n += r.path == path;
        return n;
    }
    // Lets the start-up requests finish before the device check is sent. The check has to be
    // answered first, as it is what opens the name field for typing.
    void ready(MenuOnlineWorld& w) {
        w.settle();
        w.send("SprawdzMozliwoscZarejestrowania");
        w.settle();
    }
    std::string status(MenuOnlineWorld& w) { return w.text("RejestracjaInfoText"); }

    LoopbackEndpoint server;
};

struct ListCase {
    std::string reply;
    std::string list;   // the list text shown after it
    int row;            // the status row after it
};

TEST_F(Replies, TheBestTenListsUpTo600CharactersAndShowsThePlaceholderAbove) {
    MenuOnlineWorld w(server.base());
    w.settle();
    const std::string at600 = listOfLength(600), at601 = listOfLength(601);
    ASSERT_EQ(at600.size(), 600u);
    // A Polish name counts its characters, not its bytes.
    const std::string polish = "NazwaUzytkownika:" + repeated("ż", 560) + "|NajlepszyWynik:1;";
    // substr(57, 525) cuts the padded name back out of the reply. The Polish record has 17 + 560 +
    // 18 = 595 characters in 1155 bytes, so it would be over the limit if bytes were counted.
    const std::vector<ListCase> cases = {
        {at600, "1. Ola: 900\n2. " + at600.substr(57, 600 - 57 - 18) + ": 5\n", 73},
        {at601, kPlaceholder, 85},
        {polish, "1. " + repeated("ż", 560) + ": 1\n", 73},
        {"", "", 73},
        // What follows the last ";" is no record.
        {"NazwaUzytkownika:Ola|NajlepszyWynik:900;NazwaUzytkownika:Ela", "1. Ola: 900\n", 73},
    };
    // One menu goes through all the cases, so every reply has to replace the list of the one
    // before. The last case leaves "1. Ola: 900" on the panel, which the failed download below
    // relies on: keep it last.
    for (const ListCase& c : cases) {
        server.answer(protectedPath("OdczytajTopNajlepszychWynikow"), {200, c.reply, 0});
        w.send("ZaladujTOP");
        w.settle();
        EXPECT_EQ(w.text("NajlepszeWynikiText"), c.list) << c.reply.size();
        EXPECT_EQ(w.text("InfoText"), w.row(c.row)) << c.reply.size();
    }
    // A failed download keeps the list under its status line.
    server.answer(protectedPath("OdczytajTopNajlepszychWynikow"), {500, "", 0});
    w.send("ZaladujTOP");
    w.settle();
    EXPECT_EQ(w.text("InfoText"), w.row(72));
    EXPECT_EQ(w.text("NajlepszeWynikiText"), "1. Ola: 900\n");
}

TEST_F(Replies, TheRankingAbove10000000CharactersShowsThePlaceholderAndAnEmptyOneNoPage) {
    MenuOnlineWorld w(server.base());
    w.settle();
    server.answer(protectedPath("OdczytajTopWszystkichNajlepszychWynikow"), {200, "", 0});
    w.send("ZaladujWszystkieWyniki");
    w.settle();
    EXPECT_EQ(w.text("InfoTextWszystkieWyniki"), w.row(71));
    EXPECT_EQ(w.text("infoNumerStrony"), "");

    const std::string record = "NazwaUzytkownika:abcdefghij|NajlepszyWynik:123456;";
    // A record is 50 characters, so this makes 200001 of them, 10000050 characters: the fewest
    // whole records that pass the limit.
    std::string huge = repeated(record, 10000000 / record.size() + 1);
    server.answer(protectedPath("OdczytajTopWszystkichNajlepszychWynikow"), {200, huge, 0});
    w.send("ZaladujWszystkieWyniki");
    w.settle();
    EXPECT_EQ(w.text("InfoTextWszystkieWyniki"), w.row(85));
    EXPECT_EQ(w.text("NajlepszeWynikiTextWszystkieWyniki"), kPlaceholder);
}

// One reply to a registration and what the panel shows for it. startUpAgain tells whether the menu
// repeats its start-up requests, seen as one more ZaktualizujWynik at the server.
struct RegistrationCase {
    int code;
    std::string body;
    std::string status;  // a row's text when it starts with '#', else the text itself
    std::string icon;
    bool startUpAgain;
};

TEST_F(Replies, EveryRegistrationReplyHasItsStatusIconAndStartUpRun) {
    MenuOnlineWorld w(server.base());
    ready(w);
    // The name check finds every name free here, so the register button opens and only the
    // registration reply differs between cases.
    server.answer(protectedPath("SprawdzCzyIstniejeUzytkownik"), {200, "", 0});
    const std::string own = "Ta nazwa jest zarezerwowana.";
    // White space around the reply is cut before it is compared, but case counts: "ok" is shown as
    // the server's own words with the X icon. Such words are shown up to 200 characters; at 201
    // the general error row 85 takes their place.
    const std::vector<RegistrationCase> cases = {
        {200, "OK\n", "#82", "ON", true},
        {200, " OK ", "#82", "ON", true},
        {200, "BLAD-InnyBlad", "#85", "X", true},
        {200, repeated("x", 201), "#85", "X", true},
        {200, repeated("x", 200), repeated("x", 200), "X", false},
        {200, "BLAD-NazwaZajeta", "#76", "X", false},
        {200, own + "\r\n", own, "X", false},
        {200, "ok", "ok", "X", false},
    };
    // Every case leaves the name field and the button off, so the next one must open the panel
    // with a new device check before it can type.
    for (const RegistrationCase& c : cases) {
        server.answer(protectedPath("WprowadzDaneDoRejestracji"), {c.code, c.body, 0});
        w.send("SprawdzMozliwoscZarejestrowania");
        w.settle();
        w.type("Ala");
        w.settle();
        ASSERT_TRUE(w.registerButtonOn()) << c.body;
        // Taken before the press, as earlier cases and the start of the menu have sent updates
        // too.
        const std::size_t updates = seen(protectedPath("ZaktualizujWynik"));
        w.pressRegister();
        w.settle();
        // "#82" becomes row 82 in the chosen language; a text without '#' is expected word for
        // word.
        const std::string expected = c.status[0] == '#' ? w.row(std::stoi(c.status.substr(1))) : c.status;
        EXPECT_EQ(status(w), expected) << c.body;
        EXPECT_TRUE(w.iconIs(c.icon)) << c.body;
        EXPECT_EQ(seen(protectedPath("ZaktualizujWynik")) - updates, c.startUpAgain ? 1u : 0u) << c.body;
        EXPECT_FALSE(w.nameFieldOn()) << c.body;
        EXPECT_FALSE(w.registerButtonOn()) << c.body;
        EXPECT_FALSE(w.client().blokadaSprPopr);
    }
    // The name posted is the one typed, with no password.
    const std::vector<enginetest::SeenRequest> all = server.seen();
    for (const auto& r : all)
        if (r.path == protectedPath("WprowadzDaneDoRejestracji")) {
            // Stops the test here if the count is wrong, so the indexes below stay in range.
            ASSERT_EQ(r.fields.size(), 5u);
            EXPECT_EQ(r.fields[0], (std::pair<std::string, std::string>{"Nazwa", "Ala"}));
            EXPECT_EQ(r.fields[1], (std::pair<std::string, std::string>{"Haslo", ""}));
        }
}

struct CheckCase {
    std::string typed;
    int status;
    std::string body;
    int row;
};

TEST_F(Replies, ANameCheckOnlyAppliesTheGameRulesToAFreeName) {
    MenuOnlineWorld w(server.base());
    ready(w);
    // The reply is judged before the name: "x" is too short (row 78), yet row 76 wins when the
    // server returns something. The error code must match exactly here, unlike in a registration:
    // with a line break after it, it reads as a taken name.
    const std::vector<CheckCase> cases = {
        // Taken whatever its length; a single space is a name, not nothing.
        {"x", 200, "x", 76},
        {"x;", 200, " ", 76},
        {"Ala", 200, "BLAD-InnyBlad", 85},
        {"Ala", 200, "BLAD-InnyBlad\n", 76},
        {"Ala", 503, "", 77},
        {"x", 200, "", 78},
        {"Al;a", 200, "", 91},
    };
    for (const CheckCase& c : cases) {
        server.answer(protectedPath("SprawdzCzyIstniejeUzytkownik"), {c.status, c.body, 0});
        // Typing adds to what the field holds, so the name of the case before has to go first.
        w.object("PoleNazwaU").getComponent<engine::UiInputField>()->text.clear();
        w.type(c.typed);
        w.settle();
        EXPECT_EQ(status(w), w.row(c.row)) << c.typed << " / " << c.body;
        EXPECT_TRUE(w.iconIs("X")) << c.typed;
        EXPECT_FALSE(w.registerButtonOn()) << c.typed;
        // The flag must be down after failures too, since a check asked for while it is up is
        // ignored.
        EXPECT_FALSE(w.client().zajete);
    }
    // The field takes 20 characters, counted as characters: that is the name checked.
    server.answer(protectedPath("SprawdzCzyIstniejeUzytkownik"), {200, "", 0});
    w.object("PoleNazwaU").getComponent<engine::UiInputField>()->text.clear();
    // 24 characters are typed and the first 20 stay, five times "żółw". They take 35 bytes, so a
    // limit in bytes would cut the name earlier.
    w.type("żółwżółwżółwżółwżółwżółw");
    w.settle();
    EXPECT_EQ(w.object("PoleNazwaU").getComponent<engine::UiInputField>()->text, "żółwżółwżółwżółwżółw");
    // The name check is the newest request, and the name is its first field.
    EXPECT_EQ(server.seen().back().fields.at(0).second, "żółwżółwżółwżółwżółw");
    EXPECT_TRUE(w.registerButtonOn());
}

struct DeviceCase {
    int status;
    std::string body;
    int row;  // -1: the status is emptied
    const char* icon;
    bool field;
};

TEST_F(Replies, ADeviceCheckShowsWhetherThisDeviceMayRegister) {
    MenuOnlineWorld w(server.base());
    w.settle();
    // The case that opens the field comes first, so the ones after it show that an error or a
    // registered device closes it again.
    const std::vector<DeviceCase> cases = {
        {200, "", -1, "CZEKAM", true},
        {200, "BLAD-InnyBlad", 85, "X", false},
        {200, "Ala", 81, "ON", false},
        {404, "", 77, "X", false},
    };
    for (const DeviceCase& c : cases) {
        server.answer(protectedPath("OdczytajDaneDoRejestracji"), {c.status, c.body, 0});
        w.send("SprawdzMozliwoscZarejestrowania");
        w.settle();
        EXPECT_EQ(status(w), c.row < 0 ? "" : w.row(c.row)) << c.body;
        EXPECT_TRUE(w.iconIs(c.icon)) << c.body;
        EXPECT_EQ(w.nameFieldOn(), c.field) << c.body;
        EXPECT_FALSE(w.registerButtonOn());
    }
}

// Takes the device check, the name check, the registration and both lists through a timeout in
// turn. Single frames between sending and settling let the test see the waiting state, which is
// gone once the budget has run out.
TEST(LeaderboardSilentServer, ATimedOutRequestShowsItsRowWithTheFailedIcon) {
    engine::Log::setEcho(false);
    enginetest::SilentPort silent;
    MenuOnlineWorld w(silent.base());
    // Unpaced: the budgets count waits, so a silent server runs them out at once.
    auto settle = [&] { w.framesUntil([&] { return !w.http.pending(); }, 5000, false); };
    settle();
    w.send("SprawdzMozliwoscZarejestrowania");
    w.frames(1, false);
    EXPECT_TRUE(w.iconIs("CZEKAM"));
    settle();
    EXPECT_EQ(w.text("RejestracjaInfoText"), w.row(89));
    EXPECT_TRUE(w.iconIs("X"));

    auto* field = w.object("PoleNazwaU").getComponent<engine::UiInputField>();
    // No device check has succeeded, so the test opens the field itself to reach the name check.
    field->interactable = true;
    field->text = "Ala";
    w.send("SprawdzPoprawnoscWpisaniaNazwy");
    w.frames(1, false);
    EXPECT_TRUE(w.client().zajete);
    // A second check while one runs is ignored.
    w.send("SprawdzPoprawnoscWpisaniaNazwy");
    settle();
    EXPECT_EQ(w.text("RejestracjaInfoText"), w.row(89));
    EXPECT_TRUE(w.iconIs("X"));
    EXPECT_FALSE(w.client().zajete);

    field->text = "Ala";
    w.send("ZarejestrujUzytkownika");
    w.frames(1, false);
    // This flag marks a registration under way; zajete, tested below, marks a running name check
    // and must stay down meanwhile.
    EXPECT_TRUE(w.client().blokadaSprPopr);
    // No name check while a registration runs.
    field->text = "Ola";
    w.send("SprawdzPoprawnoscWpisaniaNazwy");
    EXPECT_FALSE(w.client().zajete);
    settle();
    EXPECT_EQ(w.text("RejestracjaInfoText"), w.row(89));
    EXPECT_TRUE(w.iconIs("X"));
    EXPECT_FALSE(w.client().blokadaSprPopr);

    w.send("ZaladujTOP");
    w.send("ZaladujWszystkieWyniki");
    settle();
    EXPECT_EQ(w.text("InfoText"), w.row(89));
    EXPECT_EQ(w.text("InfoTextWszystkieWyniki"), w.row(89));
    engine::Log::setEcho(true);
}

TEST(LeaderboardClosedPort, ARegistrationWithoutConnectionLetsThePlayerTryAgain) {
    engine::Log::setEcho(false);
    MenuOnlineWorld w("http://127.0.0.1:" + std::to_string(enginetest::closedPort()) + "/");
    w.settle();
    auto* field = w.object("PoleNazwaU").getComponent<engine::UiInputField>();
    // The text is set and the message sent directly, as without a connection no check can open the
    // field or the button.
    field->text = "Ala";
    w.send("ZarejestrujUzytkownika");
    w.settle();
    EXPECT_EQ(w.text("RejestracjaInfoText"), w.row(77));
    EXPECT_TRUE(w.iconIs("X"));
    // Any reply from the server closes the field, but here none came, so the name can be corrected
    // or sent again. The button stays off until a name check passes.
    EXPECT_TRUE(w.nameFieldOn());
    EXPECT_FALSE(w.registerButtonOn());
    w.send("ZaladujTOP");
    w.settle();
    EXPECT_EQ(w.text("InfoText"), w.row(72));
    engine::Log::setEcho(true);
}

TEST_F(Replies, AReplyOfALoadOlderThanTheNewestIsDroppedWhole) {
    MenuOnlineWorld w(server.base());
    w.settle();
    const std::string top = protectedPath("OdczytajTopNajlepszychWynikow");
    const std::string all = protectedPath("OdczytajTopWszystkichNajlepszychWynikow");
    server.answer(top, {200, "NazwaUzytkownika:Stary|NajlepszyWynik:1;", 1.5});
    server.answer(all, {200, "NazwaUzytkownika:Stary|NajlepszyWynik:1;", 1.5});
    w.send("ZaladujTOP");
    w.send("ZaladujWszystkieWyniki");
    // Both old requests must have reached the server before the answers are replaced, or they
    // would get the new ones and nothing would arrive late.
    ASSERT_TRUE(w.framesUntil([&] { return seen(top) == 1 && seen(all) == 1; }));
    server.answer(top, {200, "NazwaUzytkownika:Nowy|NajlepszyWynik:2;", 0});
    server.answer(all, {200, "NazwaUzytkownika:Nowy|NajlepszyWynik:2;", 0});
    w.send("ZaladujTOP");
    w.send("ZaladujWszystkieWyniki");
    // Runs until no request is pending. Had a late reply been applied, the lists would read "1.
    // Stary: 1".
    w.settle();
    EXPECT_EQ(w.text("NajlepszeWynikiText"), "1. Nowy: 2\n");
    EXPECT_EQ(w.text("NajlepszeWynikiTextWszystkieWyniki"), "1. Nowy: 2\n");
    EXPECT_EQ(w.text("InfoText"), w.row(73));
    EXPECT_EQ(w.text("InfoTextWszystkieWyniki"), w.row(92));
}

}  // namespace
}  // namespace onlinetest

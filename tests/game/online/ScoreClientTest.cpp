// The score server's client against a loopback endpoint that gives the replies the real server
// never gives (its failure code, overlong names, garbage), a silent server and a closed port.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/languages/ElementText.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/online/OnlineWorld.hpp"
#include "tests/support/LoopbackHttp.hpp"

namespace onlinetest {
namespace {

using enginetest::CannedReply;
using enginetest::LoopbackEndpoint;
using Args = std::vector<engine::MessageArg>;

// `times` counts pieces, not bytes: 99 times "ż" is 99 characters but 198 bytes in UTF-8, which
// the length tests below depend on.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

const std::string kUpdatePath = protectedPath("ZaktualizujWynik");
const std::string kNamePath = protectedPath("OdczytajDaneDoRejestracji");

// One canned-reply endpoint and one client world per test. Replies are set first, then frames are
// run until the client has acted, and the endpoint's record of requests is compared with what the
// scene's recorders received.
struct ScoreClient : ::testing::Test {
    ScoreClient() { engine::Log::setEcho(false); }
    ~ScoreClient() override { engine::Log::setEcho(true); }

    // Declared before the world, which needs its address when built and must be gone before the
    // endpoint is.
    LoopbackEndpoint server;
    OnlineWorld w{server.base()};

    // Frames until the start-up requests have had their outcomes: the chance came and the
    // name read was answered.
    void runStartup() {
        // pending() alone would not do: it could be false before the first request or between the
        // score update and the name read that follows it. Seeing the name path shows that the last
        // request of the chain was reached.
        ASSERT_TRUE(w.framesUntil([&] {
            return !w.menuRecorder().of("UstawSzanseNaMojaReklame").empty() && !w.http.pending() && seenPath(kNamePath);
        }));
        w.frames(2);
    }
    bool seenPath(const std::string& path) {
        for (const auto& r : server.seen())
            if (r.path == path) return true;
        return false;
    }
    // Keeps the order of arrival, so the n-th entry belongs to the n-th run of the start-up
    // requests.
    std::vector<enginetest::SeenRequest> seenAt(const std::string& path) {
        std::vector<enginetest::SeenRequest> found;
        for (const auto& r : server.seen())
            if (r.path == path) found.push_back(r);
        return found;
    }
    // The menu's recorder also gets the advert chance, so only the two time messages are picked.
    // The argument's type tells them apart: an int is a time, a bool is a failure.
    Args timeMessages() {
        Args args;
        for (const Received& r : w.menuRecorder().received)
            if (r.name == "WczytajCzas" || r.name == "BladWczytywaniaCzasu") args.push_back(r.arg);
        return args;
    }
    // Clear the recorder before a second call in one test: an older time message would end the
    // wait at once.
    void askTime() {
        w.world.scene().sendMessage(w.menu(), "Czas");
        ASSERT_TRUE(w.framesUntil([&] { return !timeMessages().empty(); }));
    }
};

TEST_F(ScoreClient, StartUpUploadsTheBestScoreThenReadsTheNameBesideTheAdvertChance) {
    // The world already exists, but no frame has run; the score is read when the requests run, so
    // 4321 is what goes out.
    w.world.settings.setInt(zorvik::kNajlepszyWynik, 4321);
    server.answer("/rozneInfo.php", {200, "35", 0});
    // A slow update: the advert chance is in while it still runs.
    server.answer(kUpdatePath, {200, "", 0.5});
    server.answer(kNamePath, {200, "Gracz", 0});
    runStartup();

    EXPECT_EQ(w.menuRecorder().of("UstawSzanseNaMojaReklame"), Args{35});
    // The advert chance and the update go out together, so the server may see either first; the
    // name read waits for the update.
    const std::vector<enginetest::SeenRequest> seen = server.seen();
    ASSERT_EQ(seen.size(), 3u);
    // Looked up by path, since the places of these two in the overall list are not fixed.
    const std::vector<enginetest::SeenRequest> chance = seenAt("/rozneInfo.php"), update = seenAt(kUpdatePath);
    ASSERT_EQ(chance.size(), 1u);
    EXPECT_EQ(chance[0].method, "GET");
    ASSERT_EQ(update.size(), 1u);
    EXPECT_EQ(update[0].method, "POST");
    const std::string code = zorvik::defaultBuildSettings().accessCode;
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // Compares the order of the fields as well as their values; other tests pick the score by its
    // position, fields[1].
    EXPECT_EQ(update[0].fields,
              (Fields{{"IdUrzadzenia", "test-device"}, {"NajlepszyWynik", "4321"}, {"TajnyKod", code}}));
    EXPECT_EQ(seen[2].path, kNamePath);
    EXPECT_EQ(seen[2].fields, (Fields{{"IdUrzadzenia", "test-device"}}));
    EXPECT_EQ(w.nameLabel().of("ZmienJezykMessage"), Args{std::string(" Gracz")});
    EXPECT_EQ(w.client().tn, "Gracz");
}

TEST_F(ScoreClient, TheScoreUpdateSendsScoresUpTo250000AndZeroOutsideThem) {
    server.answer("/rozneInfo.php", {200, "2", 0});
    server.answer(kNamePath, {200, "", 0});
    runStartup();
    // Covers both sides of each limit: 250000 and 1 pass unchanged, while 250001, -7 and the
    // largest int are sent as 0. The upload is still made, with 0 in place of the score.
    const std::vector<std::pair<int, std::string>> cases = {
        {250000, "250000"}, {250001, "0"}, {1, "1"}, {0, "0"}, {-7, "0"}, {2147483647, "0"}};
    for (const auto& [stored, sent] : cases) {
        w.world.settings.setInt(zorvik::kNajlepszyWynik, stored);
        // Counted before the run so that the wait can ask for one more name read, the last request
        // of the chain. The update has then been seen too, and each case adds exactly one entry to
        // the updates.
        std::size_t asked = seenAt(kNamePath).size();
        w.client().runStartupRequests();
        ASSERT_TRUE(w.framesUntil([&] { return !w.http.pending() && seenAt(kNamePath).size() > asked; }));
    }
    w.frames(2);
    std::vector<enginetest::SeenRequest> updates = seenAt(kUpdatePath);
    // The scene's own start-up ran first, with no best score stored.
    ASSERT_EQ(updates.size(), cases.size() + 1);
    // The score is the second form field, after the device identifier.
    EXPECT_EQ(updates[0].fields[1].second, "0");
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(updates[i + 1].fields[1].second, cases[i].second) << "stored " << cases[i].first;
}

struct ChanceCase {
    CannedReply reply;
    int sent;
};

TEST(ScoreClientChance, TheAdvertChanceIsAShortNumberElse2) {
    engine::Log::setEcho(false);
    // At most three digits are taken: "999" passes and "1000" does not. Unlike the server time,
    // the text is not trimmed, so " 12" falls back to 2, and a 500 status does so even with a
    // usable "5" in its body.
    const std::vector<ChanceCase> cases = {
        {{200, "999", 0}, 999}, {{200, "1000", 0}, 2}, {{200, "0", 0}, 0},    {{200, "7", 0}, 7},
        {{200, "", 0}, 2},      {{200, "ab", 0}, 2},   {{200, " 12", 0}, 2}, {{500, "5", 0}, 2},
        {{200, "ąę", 0}, 2}};
    for (const ChanceCase& c : cases) {
        // Each case needs a fresh endpoint and world, because the chance checked is the one asked
        // for at the scene's own start-up.
        LoopbackEndpoint server;
        server.answer("/rozneInfo.php", c.reply);
        OnlineWorld w(server.base());
        ASSERT_TRUE(w.framesUntil([&] { return !w.menuRecorder().of("UstawSzanseNaMojaReklame").empty(); }));
        EXPECT_EQ(w.menuRecorder().of("UstawSzanseNaMojaReklame"), Args{c.sent}) << '"' << c.reply.body << '"';
    }
    engine::Log::setEcho(true);
}

// One reply to the name read and what it must leave behind: messages to the label, and the
// client's tn, which stays "before" when the reply is not taken as a name.
struct NameCase {
    std::string reply;
    Args labelMessages;  // ZmienJezykMessage texts, then UstawTextNaElement rows
    Args rows;
    std::string tn;
};

TEST_F(ScoreClient, TheNameReadShowsANameShorterThan100CharactersAndNothingElse) {
    const std::string name99 = repeated("n", 99);
    const std::string polish99 = repeated("ż", 99);
    // The limit counts characters: 99 times "ż" passes although it takes 198 bytes, and 100
    // letters give "ERROR!". The failure code must match exactly to send row 85; with a newline
    // after it, it is shown as an ordinary name. An empty reply is valid and clears the name.
    const std::vector<NameCase> cases = {
        {"Gracz", {std::string(" Gracz")}, {}, "Gracz"},
        {name99, {" " + name99}, {}, name99},
        {polish99, {" " + polish99}, {}, polish99},
        {repeated("n", 100), {std::string("ERROR!")}, {}, "before"},
        {"BLAD-InnyBlad", {}, {85}, "before"},
        {"BLAD-InnyBlad\n", {std::string(" BLAD-InnyBlad\n")}, {}, "BLAD-InnyBlad\n"},
        {"", {}, {}, ""}};
    server.answer("/rozneInfo.php", {200, "2", 0});
    // Uses up the scene's own start-up, so that each case below sees just the run it starts.
    runStartup();
    for (const NameCase& c : cases) {
        server.answer(kNamePath, {200, c.reply, 0});
        // tn and the label get known texts before each case, so that "left alone" and "cleared"
        // can be told apart.
        w.client().tn = "before";
        w.nameLabel().received.clear();
        zorvik::setElementText(*w.world.scene().find("twojaNazwaText"), "label before");
        std::size_t asked = seenAt(kNamePath).size();
        w.client().runStartupRequests();
        ASSERT_TRUE(w.framesUntil([&] { return !w.http.pending() && seenAt(kNamePath).size() > asked; }));
        w.frames(2);
        EXPECT_EQ(w.nameLabel().of("ZmienJezykMessage"), c.labelMessages) << c.reply;
        EXPECT_EQ(w.nameLabel().of("UstawTextNaElement"), c.rows) << c.reply;
        EXPECT_EQ(w.client().tn, c.tn) << c.reply;
        // Only the empty reply writes the label's text directly. In the other cases the label is
        // sent a message at most, and its text stays as it was.
        EXPECT_EQ(w.nameLabelText(), c.reply.empty() ? "" : "label before") << c.reply;
    }
}

// The type of `sent` is part of the expectation, as it decides which of the two messages was due.
struct TimeCase {
    CannedReply reply;
    engine::MessageArg sent;  // an int for WczytajCzas, a bool for BladWczytywaniaCzasu
};

TEST_F(ScoreClient, TheServerTimeIsATrimmedWholeNumberInIntRangeElseATransportError) {
    server.answer("/rozneInfo.php", {200, "2", 0});
    server.answer(kNamePath, {200, "", 0});
    runStartup();
    // White space around the number is dropped, but the rest must be one whole number: "12abc" and
    // "4 2" fail. 2147483647 is the largest int and passes; one more fails instead of wrapping
    // round. An error status fails even when its body is a good number.
    const std::vector<TimeCase> cases = {
        {{200, "1234567", 0}, 1234567},      {{200, " 42\r\n", 0}, 42},        {{200, "2147483647", 0}, 2147483647},
        {{200, "-3", 0}, -3},                {{200, "2147483648", 0}, false},  {{200, "12abc", 0}, false},
        {{200, "", 0}, false},               {{200, "<html>Blad</html>", 0}, false}, {{200, "4 2", 0}, false},
        {{500, "1234567", 0}, false},        {{404, "", 0}, false}};
    for (const TimeCase& c : cases) {
        server.answer("/Czas.php", c.reply);
        w.menuRecorder().received.clear();
        askTime();
        // The whole list is compared, so a second message for the same question would fail the
        // case too.
        EXPECT_EQ(timeMessages(), Args{c.sent}) << c.reply.status << " \"" << c.reply.body << '"';
    }
}

TEST_F(ScoreClient, AnOversizedReplyIsLoggedByItsLengthAndBeginningOnly) {
    server.answer("/rozneInfo.php", {200, "2", 0});
    server.answer(kNamePath, {200, "", 0});
    runStartup();
    // 6 + 20000 * 13 + 7 = 260013 characters, all of one byte, so size() is also the character
    // count expected in the log.
    const std::string garbage = "<html>" + repeated("blad serwera ", 20000) + "</html>";
    // The bad replies are set only after the first start-up was answered normally, and the log is
    // captured from here on, so its lines belong to these requests.
    server.answer("/Czas.php", {200, garbage, 0});
    server.answer(kNamePath, {200, repeated("x", 5000), 0});
    // 3000 characters but 6000 bytes; the log line checked below must give the first number.
    server.answer("/rozneInfo.php", {200, repeated("ą", 3000), 0});
    engine::Log::Capture log;
    askTime();
    w.client().runStartupRequests();
    // The first name read came from the scene's start-up, the second from the run just started.
    ASSERT_TRUE(w.framesUntil([&] { return !w.http.pending() && seenAt(kNamePath).size() == 2; }));
    w.frames(2);
    EXPECT_EQ(timeMessages(), Args{false});
    EXPECT_TRUE(logged(log, engine::LogLevel::Warning, std::to_string(garbage.size()) + " characters, beginning \"<html>blad serwera"));
    EXPECT_TRUE(logged(log, engine::LogLevel::Warning, "OdczytajDaneDoRejestracji: the name is too long (5000 characters"));
    EXPECT_TRUE(logged(log, engine::LogLevel::Warning, "rozneInfo: the reply is no advert chance (3000 characters, beginning \"ąąą"));
    // size() counts bytes, so the quoted beginning has to stay short even when its letters take
    // two bytes each.
    for (const engine::LogLine& line : log.lines()) EXPECT_LT(line.text.size(), 200u) << line.text;
}

TEST(ScoreClientTransport, AClosedPortIsATransportErrorLoggedWithoutTheSecretSuffix) {
    // Declared outside the block below, so it outlives the world and also holds what is logged
    // while the world is taken down.
    engine::Log::Capture log;
    engine::Log::setEcho(false);
    {
        OnlineWorld w("http://127.0.0.1:" + std::to_string(enginetest::closedPort()) + "/");
        w.world.scene().sendMessage(w.menu(), "Czas");
        ASSERT_TRUE(w.framesUntil([&] { return !w.menuRecorder().of("BladWczytywaniaCzasu").empty() && !w.http.pending(); }));
        w.frames(3);
        // false stands for a transport error, which a refused connection is; true is kept for a
        // time-out.
        EXPECT_EQ(w.menuRecorder().of("BladWczytywaniaCzasu"), Args{false});
        EXPECT_EQ(w.menuRecorder().of("UstawSzanseNaMojaReklame"), Args{2});
        // A failed name read shows nothing.
        EXPECT_TRUE(w.nameLabel().received.empty());
    }
    engine::Log::setEcho(true);
    // All four scripts must have logged a warning, which also shows that the name read is tried
    // after a failed score update.
    for (const char* script : {"Czas: ", "rozneInfo: ", "ZaktualizujWynik: ", "OdczytajDaneDoRejestracji: "})
        EXPECT_TRUE(logged(log, engine::LogLevel::Warning, script)) << script;
    // Script addresses contain the suffix, so an error text that quoted the full address would
    // give it away.
    for (const engine::LogLine& line : log.lines())
        EXPECT_EQ(line.text.find(zorvik::defaultBuildSettings().scriptSuffix), std::string::npos) << line.text;
}

}  // namespace
}  // namespace onlinetest

// Hostile names and device identifiers sent through the game's own client (the HTTP service and
// the score request) to our real server: each is refused or stored and read back as plain data,
// byte for byte, and never changes what the server holds for anyone else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "game/config/BuildSettings.hpp"
#include "common/scores/ScoreList.hpp"
#include "tests/game/online/OneExchange.hpp"
#include "tests/game/online/OnlineWorld.hpp"
#include "tests/game/online/RealScoreServer.hpp"

namespace onlinetest {
namespace {

using Kind = zorvik::ScoreOutcome::Kind;

struct UnsafeInput : ::testing::Test {
    UnsafeInput() { engine::Log::setEcho(false); }
    ~UnsafeInput() override { engine::Log::setEcho(true); }

    // The outcome of one script with these fields, through the client's request routine.
    zorvik::ScoreOutcome ask(const zorvik::scores::ScriptInfo& script, std::vector<engine::FormField> fields) {
        OnlineWorld w(server.base(), OnlineWorld::Client::Absent);
        auto& e = w.world.scene().createObject("Exchange").addComponent<OneExchange>();
        e.script = &script;
        e.fields = std::move(fields);
        EXPECT_TRUE(w.framesUntil([&] { return e.endFrame != 0; }, 400));
        return e.outcome;
    }
    zorvik::ScoreOutcome registerName(const std::string& name, const std::string& device) {
        return ask(zorvik::scores::kRegisterScript, {{"Nazwa", name}, {"Haslo", ""}, {"NajlepszyWynik", "100"},
                                                        {"IdUrzadzenia", device}, {"TajnyKod", code}});
    }
    std::string nameOf(const std::string& device) {
        zorvik::ScoreOutcome o = ask(zorvik::scores::kRegisteredNameScript, {{"IdUrzadzenia", device}});
        EXPECT_EQ(o.kind, Kind::Reply) << o.text;
        return o.text;
    }
    // The names of the best-ten list, as the client parses it.
    std::vector<std::string> bestNames() {
        zorvik::ScoreOutcome o = ask(zorvik::scores::kBestTenScript, {});
        std::vector<std::string> pieces = zorvik::scores::splitRecords(o.text);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < zorvik::scores::recordCount(pieces); ++i)
            names.push_back(zorvik::scores::GetDataValue(pieces[i], zorvik::scores::kNameKey));
        return names;
    }

    RealScoreServer server;
    const std::string code = zorvik::defaultBuildSettings().accessCode;
};

TEST_F(UnsafeInput, NamesAreRefusedOrKeptAsPlainData) {
    ASSERT_EQ(registerName("Stały Gracz", "staly").text, "OK");
    const struct {
        std::string name;
        bool kept;
    } cases[] = {
        {"srednik;imie", false},
        {"pionowa|kreska", false},
        {"dwu:kropek", false},
        {"Robert'); DROP TABLE players;--", false},
        {"O'Brien \"Cichy\"", true},
        {"x' OR '1'='1", true},
        {"../../etc/passwd", true},
        {"//", true},
        {"/", false},
        {"tab\tulator", false},
        {"zero\x01jeden", false},
        {"nowa\nlinia", false},
        {"\x7f\x7f\x7f", false},
        {std::string(10000, 'a'), false},
    };
    int device = 0;
    std::vector<std::string> kept{"Stały Gracz"};
    for (const auto& c : cases) {
        const std::string id = "urzadzenie-" + std::to_string(++device);
        const std::string shown = c.name.substr(0, 40);
        zorvik::ScoreOutcome reply = registerName(c.name, id);
        EXPECT_EQ(reply.kind == Kind::Reply && reply.text == "OK", c.kept) << shown << ": " << reply.text.substr(0, 80);
        // A refusal is either the server's short readable text or, over its body cap, an HTTP error.
        if (!c.kept && reply.kind == Kind::Reply) {
            EXPECT_LE(reply.text.size(), 200u) << shown;
        }
        EXPECT_EQ(nameOf(id), c.kept ? c.name : "") << shown;
        if (c.kept) kept.push_back(c.name);
    }
    std::vector<std::string> listed = bestNames();
    std::sort(listed.begin(), listed.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(listed, kept) << "every kept name is listed as it is, and nothing else";
    // A check with injected quotes finds no name that is not there.
    EXPECT_EQ(ask(zorvik::scores::kCheckNameScript, {{"NazwaUzytkownika", "' OR '1'='1"}}).text, "");
    EXPECT_NE(ask(zorvik::scores::kCheckNameScript, {{"NazwaUzytkownika", "x' OR '1'='1"}}).text, "")
        << "while the name itself is taken";
}

TEST_F(UnsafeInput, DeviceIdentifiersAreRefusedOrKeptAsPlainData) {
    const struct {
        std::string device;
        bool kept;
    } cases[] = {
        {"a;b|c:d", true},
        {"'; DELETE FROM players;--", true},
        {"../../../tmp/x", true},
        {"/etc/passwd", true},
        {"cudzy\"sl\\ash", true},
        {"ctl\x01\x02", false},
    };
    int n = 0;
    std::size_t kept = 0;
    for (const auto& c : cases) {
        const std::string name = "Gracz" + std::to_string(++n);
        EXPECT_EQ(registerName(name, c.device).text == "OK", c.kept) << c.device;
        zorvik::ScoreOutcome update = ask(zorvik::scores::kUpdateScoreScript, {{"IdUrzadzenia", c.device}, {"NajlepszyWynik", "777"},
                                                                      {"TajnyKod", code}});
        EXPECT_EQ(update.kind, Kind::Reply) << c.device;
        EXPECT_EQ(nameOf(c.device), c.kept ? name : "") << c.device;
        kept += c.kept;
    }
    EXPECT_EQ(bestNames().size(), kept) << "no identifier reached another player";
}

}  // namespace
}  // namespace onlinetest

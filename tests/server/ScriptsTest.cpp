// Every script's replies against the real server, on both stores.
#include <chrono>
#include <latch>

#include "server/rules/PlayerRules.hpp"
#include "server/store/OpenStore.hpp"
#include "tests/server/support/BothBackends.hpp"

namespace zorvik::scores::testing {
namespace {

using ScriptsTest = ServerTest;

// An empty text needs its own test, because find_first_not_of finds nothing in it and would call
// it decimal. The callers pass a checked text on to std::stoll, which by itself would skip leading
// spaces and ignore anything after the digits.
bool isDecimal(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST_P(ScriptsTest, TimeIsWholeSecondsSince2020InUtcWithNothingAround) {
    const std::string first = server.get("Czas");
    ASSERT_TRUE(isDecimal(first)) << "[" << first << "]";
    // Counts from midnight UTC on 1 January 2020, since system_clock runs on Unix time and
    // sys_days names a day in UTC. The 5 seconds allowed below cover the time between the reply
    // and this reading of the clock.
    const auto expected = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now() - std::chrono::sys_days{std::chrono::year{2020} /
                                                                                       std::chrono::January / 1})
                              .count();
    EXPECT_NEAR(std::stoll(first), expected, 5);
    EXPECT_GE(std::stoll(server.get("Czas")), std::stoll(first));
}

TEST_P(ScriptsTest, AdvertChanceIsSeededFromTheConfigOnceAndThenKeptInTheDatabase) {
    EXPECT_EQ(server.get("rozneInfo"), "11");
    server.store().setAdvertChance(999);
    EXPECT_EQ(server.get("rozneInfo"), "999");
    // The copy keeps the database URL and differs only in the chance, so the second open meets a
    // database already seeded. A reseed would show up as 3 instead of 999.
    ServerSettings reopened = server.settings();
    reopened.advertChance = 3;
    std::unique_ptr<PlayerStore> again = openStore(reopened, server.dataDir());
    EXPECT_EQ(again->advertChance(), 999) << "a later start must not reseed the stored chance";
}

TEST_P(ScriptsTest, ScoresOnlyEverGoUpAndStayWithinTheBound) {
    ASSERT_EQ(server.registerName("dev-a", "Ala"), "OK");
    struct Step {
        const char* sent;
        int best;
    };
    // The steps share one player, so each expected best builds on the rows before it: 300 after
    // 500 leaves 500, and 250000 is the highest score taken. The value of twenty digits does not
    // fit in 64 bits and must not wrap into a score. Reordering the rows changes what they prove.
    for (const Step step : {Step{"500", 500}, Step{"300", 500}, Step{"0", 500}, Step{"250000", 250000},
                            Step{"250001", 250000}, Step{"-7", 250000}, Step{"99999999999999999999", 250000},
                            Step{"12abc", 250000}, Step{"", 250000}}) {
        // The reply is empty whether the score was kept or not, so only the stored score tells the
        // two apart.
        EXPECT_EQ(server.updateScore("dev-a", step.sent), "") << step.sent;
        EXPECT_EQ(scoreOf("Ala"), step.best) << "after " << step.sent;
    }
}

TEST_P(ScriptsTest, TheUpdateIgnoresAWrongAccessCode) {
    ASSERT_EQ(server.registerName("dev-a", "Ala", "10"), "OK");
    const std::string code = server.settings().accessCode;
    // Same length and same letters except the last, which the choice between 'a' and 'b' makes
    // different whatever it was. Only a comparison that reaches the final character refuses it.
    std::string oneLetterOff = code;
    oneLetterOff.back() = oneLetterOff.back() == 'a' ? 'b' : 'a';
    // The cut to 44 characters is a wrong code only while the configured one is longer than that.
    // A code of 44 or fewer would come back whole, be accepted and fail the round.
    for (const std::string& wrong : {oneLetterOff, std::string(), code.substr(0, 44), code + "x"}) {
        // 900 beats the stored 10, so a code accepted by mistake would show in the score.
        EXPECT_EQ(server.post("ZaktualizujWynik", {{"IdUrzadzenia", "dev-a"}, {"NajlepszyWynik", "900"}, {"TajnyKod", wrong}}),
                  "");
        EXPECT_EQ(scoreOf("Ala"), 10) << "code [" << wrong << "]";
    }
    // A form without the field at all is a separate case from the empty code sent in the loop.
    EXPECT_EQ(server.post("ZaktualizujWynik", {{"IdUrzadzenia", "dev-a"}, {"NajlepszyWynik", "900"}}), "");
    EXPECT_EQ(scoreOf("Ala"), 10) << "no code at all";
}

TEST_P(ScriptsTest, TheNameReadAnswersTheDevicesNameOrNothing) {
    EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "dev-a"}}), "");
    // The device is still unknown to the store here, so its score is dropped and the next read
    // must find no name.
    server.updateScore("dev-a", "40");
    EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "dev-a"}}), "") << "scored, not registered";
    ASSERT_EQ(server.registerName("dev-a", "Żółw Ola"), "OK");
    EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "dev-a"}}), "Żółw Ola");
    EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "dev-b"}}), "");
    // An id with a control character gets the same empty reply as an unknown device, not an error
    // text.
    EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "dev\x01"}}), "");
    EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {}), "");
}

// Names of another case are the same name (NamesTest has the whole table).
TEST_P(ScriptsTest, TheNameCheckAnswersNothingForEveryNameThatIsNotTaken) {
    ASSERT_EQ(server.registerName("dev-a", "Ala"), "OK");
    struct Case {
        std::string name;
        bool taken;
    };
    // "Ala " with a trailing space counts as a different name, so nothing is trimmed. Names that
    // could never be registered (too short, too long, a forbidden character, or C3 followed by 28,
    // which is broken UTF-8) get the same empty reply as a free name.
    for (const Case& c : {Case{"Ala", true}, Case{"ala", true}, Case{"ALA", true}, Case{"Ala ", false},
                          Case{"Bob", false}, Case{"a", false}, Case{"x;y", false}, Case{"x|y", false},
                          Case{"", false}, Case{std::string(30, 'z'), false}, Case{"\xC3\x28", false}}) {
        const std::string reply = server.post("SprawdzCzyIstniejeUzytkownik", {{"NazwaUzytkownika", c.name}});
        // Any text but the general error counts as "taken" here; without the second check a
        // failing server would pass for a taken name.
        if (c.taken) {
            EXPECT_NE(reply, "") << c.name;
            EXPECT_NE(reply, "BLAD-InnyBlad") << c.name;
        } else {
            EXPECT_EQ(reply, "") << "[" << c.name << "]";
        }
    }
}

struct NameCase {
    const char* what;
    std::string name;
    std::string reply;  // "OK" or the refusal text
};

class NameRulesTest : public ServerTest {};

TEST_P(NameRulesTest, RegistrationAppliesTheNameRules) {
    // The expected texts come from the same function as the rules, so these cases fix which
    // problem is reported, not its wording.
    const std::string tooLong(refusalText(NameProblem::Length));
    const std::string forbidden(refusalText(NameProblem::Characters));
    const std::string notText(refusalText(NameProblem::Encoding));
    // Length is counted in code points, not bytes: twenty "ż" are 40 bytes and pass, and the two
    // emoji are 8 bytes but just long enough. C2 85 is well-formed UTF-8 for a control character,
    // so it fails on characters, while C0 AF and ED A0 80 fail on encoding. Literals such as
    // "\x7f" "cd" are split because a hex escape would otherwise swallow the c and d.
    const std::vector<NameCase> cases = {
        {"two letters", "ab", "OK"},
        {"one letter", "a", tooLong},
        {"empty", "", tooLong},
        {"twenty letters", std::string(20, 'q'), "OK"},
        {"twenty one letters", std::string(21, 'r'), tooLong},
        {"twenty letters of two bytes", [] { std::string s; for (int i = 0; i < 20; ++i) s += "ż"; return s; }(), "OK"},
        {"two code points of four bytes", "\xF0\x9F\x8E\xAE\xF0\x9F\x8E\xB2", "OK"},
        {"semicolon", "ab;cd", forbidden},
        {"bar", "ab|cd", forbidden},
        {"colon", "ab:cd", forbidden},
        {"tab", "ab\tcd", forbidden},
        {"line break", "abcd\n", forbidden},
        {"delete", "ab\x7f" "cd", forbidden},
        {"C1 control", "ab\xC2\x85" "cd", forbidden},
        {"broken UTF-8", "ab\xC3", notText},
        {"overlong UTF-8", "ab\xC0\xAF", notText},
        {"surrogate", "ab\xED\xA0\x80", notText},
        {"markup is just text", "<b>x</b>", "OK"},
        {"spaces inside", "Jan Kowalski", "OK"},
    };
    int device = 0;
    for (const NameCase& c : cases) {
        // A device can hold only one name, so each case needs a new device; with a shared one,
        // every case after the first success would be refused for the wrong reason.
        const std::string id = "dev-" + std::to_string(device++);
        const std::string reply = server.registerName(id, c.name, "5");
        EXPECT_EQ(reply, c.reply) << c.what;
        EXPECT_LE(reply.size(), 200u);
        // An accepted name must read back byte for byte, and a refused one must leave the device
        // without a name.
        EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", id}}), c.reply == "OK" ? c.name : "")
            << c.what;
    }
}

TEST_P(NameRulesTest, AWrongAccessCodeRegistersNothing) {
    // The wrong code is 3 + 42 = 45 characters long; the other fields are valid, so the code alone
    // causes the refusal.
    const std::string reply = server.post("WprowadzDaneDoRejestracji", {{"Nazwa", "Ala"},
                                                                         {"Haslo", ""},
                                                                         {"NajlepszyWynik", "5"},
                                                                         {"IdUrzadzenia", "dev-a"},
                                                                         {"TajnyKod", "Zly" + std::string(42, 'x')}});
    EXPECT_EQ(reply, "BLAD-InnyBlad");
    // Looks from both sides, by device and by name, since a partly stored registration might show
    // in only one of them.
    EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "dev-a"}}), "");
    EXPECT_EQ(server.post("SprawdzCzyIstniejeUzytkownik", {{"NazwaUzytkownika", "Ala"}}), "");
}

TEST_P(NameRulesTest, MissingOrMalformedFieldsAreAServerError) {
    const std::string code = server.settings().accessCode;
    // The form lacks the device id. It also lacks the password, but that field is not required.
    EXPECT_EQ(server.post("WprowadzDaneDoRejestracji", {{"Nazwa", "Ala"}, {"NajlepszyWynik", "5"}, {"TajnyKod", code}}),
              "BLAD-InnyBlad");
    // A score that is no number refuses the whole registration, unlike a number out of range,
    // which registers the name with score 0.
    EXPECT_EQ(server.registerName("dev-a", "Ala", "pięć"), "BLAD-InnyBlad");
    EXPECT_EQ(server.registerName("", "Ala", "5"), "BLAD-InnyBlad");
    EXPECT_EQ(server.registerName(std::string(129, 'd'), "Ala", "5"), "BLAD-InnyBlad");
}

TEST_P(NameRulesTest, ANameBelongsToOneDeviceAndADeviceToOneName) {
    ASSERT_EQ(server.registerName("dev-a", "Ala", "70"), "OK");
    EXPECT_EQ(server.registerName("dev-b", "Ala", "80"), "BLAD-NazwaZajeta");
    // The name "Ola" is free, so this refusal is about the device and has a text of its own.
    EXPECT_EQ(server.registerName("dev-a", "Ola", "90"), kDeviceHasNameText);
    EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "dev-a"}}), "Ala");
    EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "dev-b"}}), "");
    // The refused attempt carried 90, which would have replaced 70 had it been treated as a score
    // update.
    EXPECT_EQ(scoreOf("Ala"), 70) << "a refused registration changes no score";
    EXPECT_EQ(server.registerName("dev-b", "Ala2", "80"), "OK") << "the refused device may take another name";
}

TEST_P(NameRulesTest, AnUnknownDevicesUpdateMakesNoRowItsScoreComesWithItsRegistration) {
    for (int i = 0; i < 50; ++i) server.updateScore("made-up-" + std::to_string(i), "250000");
    EXPECT_TRUE(server.store().listPlayers().empty());
    EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "made-up-1"}}), "");
    ASSERT_EQ(server.registerName("made-up-1", "Ala", "300"), "OK");
    // 300 is far below the 250000 sent earlier, so a remembered update would win here and be
    // noticed.
    EXPECT_EQ(scoreOf("Ala"), 300) << "the update before the registration is not kept";
    server.updateScore("made-up-1", "900");
    EXPECT_EQ(scoreOf("Ala"), 900);
    EXPECT_EQ(server.store().listPlayers().size(), 1u);
}

TEST_P(NameRulesTest, RegistrationKeepsTheBetterScoreWithinTheBound) {
    ASSERT_EQ(server.registerName("dev-a", "Ala", "300"), "OK");
    EXPECT_EQ(scoreOf("Ala"), 300);
    ASSERT_EQ(server.registerName("dev-b", "Bob", "1200"), "OK");
    EXPECT_EQ(scoreOf("Bob"), 1200);
    // A score above the bound becomes 0 and is not cut down to 250000, yet the name is still
    // registered.
    ASSERT_EQ(server.registerName("dev-c", "Cyd", "250001"), "OK");
    EXPECT_EQ(scoreOf("Cyd"), 0) << "a score above the bound is not credible";
    ASSERT_EQ(server.registerName("dev-d", "Dan", "-40"), "OK");
    EXPECT_EQ(scoreOf("Dan"), 0);
}

TEST_P(NameRulesTest, TwoDevicesRacingForOneNameGetItOnceAndTheOtherHearsItIsTaken) {
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        const std::string name = "Wyscig" + std::to_string(round);
        // Holds both threads until the second has arrived, so that the two requests overlap. A
        // latch cannot be reset, hence a new one each round.
        std::latch start(2);
        std::string replies[2];
        std::thread racers[2];
        for (int i = 0; i < 2; ++i) {
            // The index is captured by value because the loop changes it while the thread runs.
            // Each thread writes only its own reply, and the replies are read after both joins, so
            // no lock is needed.
            racers[i] = std::thread([&, i] {
                start.arrive_and_wait();
                replies[i] = server.registerName("racer-" + std::to_string(round) + "-" + std::to_string(i), name);
            });
        }
        for (std::thread& t : racers) t.join();
        // Winners and losers are counted separately, so a round where the loser gets some other
        // error fails too.
        const int won = (replies[0] == "OK") + (replies[1] == "OK");
        const int lost = (replies[0] == "BLAD-NazwaZajeta") + (replies[1] == "BLAD-NazwaZajeta");
        EXPECT_EQ(won, 1) << name << ": " << replies[0] << " / " << replies[1];
        EXPECT_EQ(lost, 1) << name << ": " << replies[0] << " / " << replies[1];
    }
}

// A TEST_P suite runs only for the values it is instantiated with, so a new suite in this file
// needs a line of its own here.
ZORVIK_ON_BOTH_BACKENDS(ScriptsTest);
ZORVIK_ON_BOTH_BACKENDS(NameRulesTest);

}  // namespace
}  // namespace zorvik::scores::testing

// New names: normalised to NFC, refused for spaces at the edges or in runs and for invisible or
// direction-changing characters, and taken when a stored name looks the same (the same key).
// Names stored before these rules stay as they are: read, ranked and updated.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "server/cli/AdminCommand.hpp"
#include "server/names/PlayerName.hpp"
#include "server/store/OpenStore.hpp"
#include "server/store/SqliteConnection.hpp"
#include "tests/server/support/TestServer.hpp"

namespace zorvik::scores::testing {
namespace {

// Two spellings that must count as one name; the first text only labels a failure.
struct Pair {
    const char* what;
    std::string stored;
    std::string other;
};

// The stored names must not look like one another, because one test registers them all on the same
// server. Some literals are split because a hex escape swallows each hex digit after it: "\x90dam"
// would take the d and the a as well.
const std::vector<Pair> kSameNames = {
    {"case", "Ala", "aLA"},
    {"NFC and NFD", "Zo\xC3\xAB", "Zoe\xCC\x88"},
    {"Cyrillic A for Latin A", "Adam", "\xD0\x90" "dam"},
    {"Greek omicron for Latin o", "Ola", "\xCE\x9F" "la"},
    {"fullwidth letters", "Bob", "\xEF\xBC\xA2\xEF\xBD\x8F\xEF\xBD\x82"},
    {"digit one for small L", "Pola", "Po1a"},
    {"no-break space for space", "Jan Kos", "Jan\xC2\xA0Kos"},
    {"ligature", "Effi", "E\xEF\xAC\x83"},
    {"mathematical bold", "Max", "\xF0\x9D\x90\x8C\xF0\x9D\x90\x9A\xF0\x9D\x90\xB1"},
};

// GoogleTest builds a new fixture for each test, so a name taken in one test does not reach the
// next through this object.
class NamesTest : public ::testing::Test {
protected:
    // The score is fixed at 10 because it has no part in these rules; only the device and the name
    // vary.
    std::string registerName(const std::string& device, const std::string& name) {
        return server.registerName(device, name, "10");
    }
    // Asks by name alone, without a device or an access code. The reply is "ZAJETA" for a taken
    // name and empty otherwise, so a name that the rules refuse looks the same here as a free one.
    std::string check(const std::string& name) {
        return server.post("SprawdzCzyIstniejeUzytkownik", {{"NazwaUzytkownika", name}});
    }
    TestServer server{Backend::Sqlite};
};

TEST_F(NamesTest, ANameThatLooksLikeAStoredOneIsTakenForTheCheckAndTheRegistration) {
    // Gives each pair two device identifiers of its own, such as first-0 and second-0, so a
    // refusal can come only from the name.
    int device = 0;
    for (const Pair& p : kSameNames) {
        ASSERT_EQ(registerName("first-" + std::to_string(device), p.stored), "OK") << p.what;
        // Compares the keys directly as well, so that a failure shows whether the key or the
        // server's use of it is at fault.
        EXPECT_EQ(nameKey(p.stored), nameKey(p.other)) << p.what;
        EXPECT_EQ(check(p.other), "ZAJETA") << p.what;
        EXPECT_EQ(registerName("second-" + std::to_string(device), p.other), "BLAD-NazwaZajeta") << p.what;
        // The refused registration must leave its device without a name, not with the refused one
        // or the stored one.
        EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "second-" + std::to_string(device)}}), "");
        ++device;
    }
    EXPECT_EQ(check("Ewa"), "") << "a name unlike any stored one is free";
    EXPECT_EQ(registerName("other", "Ewa"), "OK");
}

TEST_F(NamesTest, ANameIsStoredInItsNfcForm) {
    // Sends e followed by the combining diaeresis, five bytes in all, and expects the four bytes
    // with the single character ë (C3 AB) back.
    ASSERT_EQ(registerName("d1", "Zoe\xCC\x88"), "OK");
    EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "d1"}}), "Zo\xC3\xAB");
}

TEST_F(NamesTest, SpacesAndInvisibleCharactersAreRefusedWithAShortReason) {
    struct Case {
        const char* what;
        std::string name;
        std::string reply;
    };
    const std::string invisible = "A name may not contain invisible or direction-changing characters.";
    const std::string edge = "A name may not begin or end with a space.";
    const std::string run = "A name may not contain two spaces in a row.";
    // Three spaces break both the edge rule and the run rule, and the edge reason is the one
    // expected. The no-break space (C2 A0) and the ideographic space (E3 80 80) count as spaces,
    // while zero-width spaces count as invisible, even when the name holds nothing else.
    for (const Case& c : {Case{"only spaces", "   ", edge}, Case{"leading space", " Ala", edge},
                          Case{"trailing space", "Ala ", edge}, Case{"trailing no-break space", "Ala\xC2\xA0", edge},
                          Case{"two spaces", "Jan  Kos", run}, Case{"ideographic space run", "Jan \xE3\x80\x80Kos", run},
                          Case{"zero-width spaces only", "\xE2\x80\x8B\xE2\x80\x8B", invisible},
                          Case{"zero-width space inside", "Al\xE2\x80\x8B" "a", invisible},
                          Case{"right-to-left override", "\xE2\x80\xAE" "alA", invisible},
                          Case{"byte order mark", "\xEF\xBB\xBF" "Ala", invisible},
                          Case{"soft hyphen", "Al\xC2\xAD" "a", invisible}}) {
        const std::string reply = registerName(std::string("d-") + c.what, c.name);
        EXPECT_EQ(reply, c.reply) << c.what;
        EXPECT_LE(reply.size(), 200u);
        EXPECT_EQ(check(c.name), "") << c.what << ": a refused name is nobody's";
    }
    // Has to stand before the next registration: it shows that none of the refused names left a
    // row behind.
    EXPECT_TRUE(server.store().listPlayers().empty());
    EXPECT_EQ(registerName("d-ok", "Jan Kos"), "OK") << "one space between words is fine";
}

// A database from before the rules: names that break them or collide, written straight in.
TEST(StoredNames, KeepTheirScoresReadsAndRanksAndTheOperatorSeesTheirCollisions) {
    // Uses the store without an HTTP server, because the rows have to be there before the service
    // is created.
    TestStore test(Backend::Sqlite);
    {
        // A second connection to the database file in the store's folder. The block closes it
        // before the service starts its work.
        SqliteConnection raw((std::filesystem::path(test.dataDir()) / kSqliteFileName).string(),
                             std::make_shared<FairTurns>(1));
        // Going past the service skips the name rules, so these rows can exist: "Ala", "ala" and a
        // third that begins with a Cyrillic A share one look, and the name of three spaces would
        // be refused today. The string views handed to run point into the tuple of the current
        // row, which outlives the call.
        for (const auto& [device, name, score] :
             std::vector<std::tuple<std::string, std::string, int>>{
                 {"old-1", "Ala", 30}, {"old-2", "ala", 20}, {"old-3", "   ", 10}, {"old-4", "\xD0\x90la", 5}})
            static_cast<Connection&>(raw).run("INSERT INTO players (device_id, name, best_score) VALUES ($1, $2, $3)",
                    {std::string_view(device), std::string_view(name), std::int64_t{score}});
    }
    ScoreService service(*test.store, test.settings.accessCode);
    const std::string code = test.settings.accessCode;
    EXPECT_EQ(service.registeredName({{"IdUrzadzenia", "old-3"}}), "   ");
    // Raises the score of old-3 from 10 to 40. The ranking is then 40, 30, 20, 5, which puts the
    // three spaces first and "ala" third.
    service.updateScore({{"IdUrzadzenia", "old-3"}, {"NajlepszyWynik", "40"}, {"TajnyKod", code}});
    EXPECT_EQ(test.store->find("   ")->rank, 1) << "the update reached the old name";
    EXPECT_EQ(test.store->find("ala")->rank, 3);
    // "ALA" equals none of the stored names byte for byte; it is taken because its key matches
    // theirs.
    EXPECT_EQ(service.checkName({{"NazwaUzytkownika", "ALA"}}), "ZAJETA");
    EXPECT_EQ(service.registerPlayer({{"Nazwa", "ALA"}, {"NajlepszyWynik", "1"}, {"IdUrzadzenia", "new"}, {"TajnyKod", code}}),
              "BLAD-NazwaZajeta");
    std::ostringstream out, err;
    ASSERT_EQ(runAdmin(*test.store, {"list"}, out, err), 0);
    const std::string listed = out.str();
    // The fields are separated by tabs: name, score, device, then the other names with the same
    // key. The search begins at the tab before the name, so what precedes it on the line is left
    // open.
    EXPECT_NE(listed.find("\tAla\t30\told-1\tcollides with: ala, \xD0\x90la\n"), std::string::npos) << listed;
    // The line break right after the device shows that a name without a collision gets no extra
    // column.
    EXPECT_NE(listed.find("\t   \t40\told-3\n"), std::string::npos) << listed;
}

}  // namespace
}  // namespace zorvik::scores::testing

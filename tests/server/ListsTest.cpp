// The two score lists: registered players only, best first, in the game's record format, within
// their bounds; the list of every player with its entity tag and gzip form.
#include <zlib.h>

#include "common/scores/ScoreList.hpp"
#include "tests/server/support/BothBackends.hpp"

namespace zorvik::scores::testing {
namespace {

using ListsTest = ServerTest;

// Spells the record format out as a literal instead of calling ScoreListBuilder, so a change of
// format in the server fails these tests. record("Bob", 30) gives
// "NazwaUzytkownika:Bob|NajlepszyWynik:30;". Each record ends in one semicolon, which is why
// counting semicolons below counts players.
std::string record(const std::string& name, int score) {
    return "NazwaUzytkownika:" + name + "|NajlepszyWynik:" + std::to_string(score) + ";";
}

// Counts the bytes that start a character. In UTF-8 a continuation byte has the form 10xxxxxx, so
// "Ż0", which is C5 BB 30, counts as 2. The text has to be valid UTF-8 for the count to mean
// anything.
std::size_t codePoints(const std::string& text) {
    std::size_t count = 0;
    // The parentheses matter: != binds tighter than &, so without them the test would be c & 1.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// Inflates a whole gzip body in pieces of 64 KiB. The loop runs only while zlib reports Z_OK, so
// damaged, cut-off or empty data ends it with another code and fails the expectation at the end
// instead of looping for ever.
std::string gunzip(const std::string& data) {
    // Zeroed because inflateInit2 reads the allocator and input fields; null allocators select
    // zlib's own.
    z_stream stream{};
    // 15 is the largest window, and adding 16 makes zlib expect a gzip header and trailer instead
    // of its own wrapper.
    inflateInit2(&stream, 15 + 16);
    std::string out;
    char buffer[65536];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        // Appends only the part that inflate filled, and does so before the loop looks at the
        // result, so the output of the call that returns Z_STREAM_END is kept.
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    // Z_STREAM_END is reached only after the checksum and length in the gzip trailer have matched.
    EXPECT_EQ(result, Z_STREAM_END);
    return out;
}

TEST_P(ListsTest, TheBestTenAreTheTenBestRegisteredPlayersBestFirst) {
    // Twelve players with scores 0, 100, up to 1100: two more than the list holds, so Gracz0 and
    // Gracz1 must drop out.
    for (int i = 0; i < 12; ++i) ASSERT_EQ(server.registerName("dev-" + std::to_string(i), "Gracz" + std::to_string(i), std::to_string(100 * i)), "OK");
    // This score beats the others and lies below the 250000 that credibleScore still accepts, so
    // only the missing registration can keep it off the list.
    server.updateScore("unregistered", "99999");
    std::string expected;
    // Counts down from 11 to 2: ten records, from 1100 to 200.
    for (int i = 11; i >= 2; --i) expected += record("Gracz" + std::to_string(i), 100 * i);
    EXPECT_EQ(server.get("OdczytajTopNajlepszychWynikow"), expected);
}

TEST_P(ListsTest, EqualScoresAreOrderedByTheNamesBytes) {
    // ("ala" beside "Ala" would be the same name: "alb" stands for a lower-case first letter.)
    for (const char* name : {"alb", "Ala", "Bob", "Żaba"}) ASSERT_EQ(server.registerName(std::string("d-") + name, name, "50"), "OK");
    // The first bytes are 41 for A, 42 for B, 61 for a and C5 for Ż, so capitals come before small
    // letters and Ż comes last. A language-aware collation would put "alb" next to "Ala", and the
    // order of registration would put it first.
    EXPECT_EQ(server.get("OdczytajTopNajlepszychWynikow"),
              record("Ala", 50) + record("Bob", 50) + record("alb", 50) + record("Żaba", 50));
}

TEST_P(ListsTest, TenOfTheLongestNamesWithTheHighestScoresFitTheBestTensBound) {
    for (int i = 0; i < 10; ++i) {
        // The digit keeps the ten names apart, since a repeated name would be refused. With 18
        // times "ś" the name has 20 code points.
        std::string name = "Ż" + std::to_string(i);
        while (codePoints(name) < 20) name += "ś";
        ASSERT_EQ(server.registerName("dev-" + std::to_string(i), name, "250000"), "OK");
    }
    const std::string best = server.get("OdczytajTopNajlepszychWynikow");
    // A record takes 34 fixed code points, 20 for the name and 6 for the score, so ten take 600.
    // In bytes the name is 2 + 1 + 36 = 39, which makes the list 790 bytes long.
    EXPECT_EQ(codePoints(best), kBestTenLimit);
    EXPECT_GT(best.size(), kBestTenLimit) << "the bound counts code points, not bytes";
    EXPECT_EQ(std::count(best.begin(), best.end(), ';'), 10);
}

TEST_P(ListsTest, AnEmptyBoardListsNothing) {
    server.updateScore("unregistered", "10");
    EXPECT_EQ(server.get("OdczytajTopNajlepszychWynikow"), "");
    EXPECT_EQ(server.get("OdczytajTopWszystkichNajlepszychWynikow"), "");
}

TEST_P(ListsTest, EveryPlayerIsListedBestFirstAndAChangeShowsInTheBestTenAtOnce) {
    ASSERT_EQ(server.registerName("dev-a", "Ala", "10"), "OK");
    ASSERT_EQ(server.registerName("dev-b", "Bob", "30"), "OK");
    ASSERT_EQ(server.registerName("dev-c", "Cyd", "20"), "OK");
    EXPECT_EQ(server.get("OdczytajTopWszystkichNajlepszychWynikow"), record("Bob", 30) + record("Cyd", 20) + record("Ala", 10));
    // Read before the update too, so that a list kept from this request would show up as a stale
    // answer after it.
    EXPECT_EQ(server.get("OdczytajTopNajlepszychWynikow"), record("Bob", 30) + record("Cyd", 20) + record("Ala", 10));
    // Ala goes from last to first, so both the score and the order have to change. Only the best
    // ten is asked for afterwards; the test demands nothing of the full list's freshness.
    server.updateScore("dev-a", "40");
    EXPECT_EQ(server.get("OdczytajTopNajlepszychWynikow"), record("Ala", 40) + record("Bob", 30) + record("Cyd", 20));
}

TEST_P(ListsTest, TheListOfEveryPlayerHasAnEntityTagAndAGzipFormForClientsThatAcceptIt) {
    for (int i = 0; i < 300; ++i) ASSERT_EQ(server.registerName("dev-" + std::to_string(i), "Gracz" + std::to_string(i), std::to_string(i)), "OK");
    const std::string path = server.pathOf("OdczytajTopWszystkichNajlepszychWynikow");
    httplib::Result plain = server.request("GET", path);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->has_header("Content-Encoding"));
    EXPECT_EQ(std::count(plain->body.begin(), plain->body.end(), ';'), 300);
    const std::string tag = plain->get_header_value("ETag");
    EXPECT_FALSE(tag.empty());

    // gzip stands between two other codings, so the header has to be read as a list rather than
    // compared as a whole.
    httplib::Result zipped = server.request("GET", path, "", {{"Accept-Encoding", "deflate, gzip, br"}});
    ASSERT_TRUE(zipped);
    EXPECT_EQ(zipped->get_header_value("Content-Encoding"), "gzip");
    // Without Vary a cache could hand the gzip form to a client that did not ask for it.
    EXPECT_EQ(zipped->get_header_value("Vary"), "Accept-Encoding");
    EXPECT_LT(zipped->body.size(), plain->body.size() / 3);
    EXPECT_EQ(gunzip(zipped->body), plain->body);
    EXPECT_NE(zipped->get_header_value("ETag"), tag) << "each form has its own tag";

    // A weight of 0 means "not acceptable" in HTTP, so finding the word gzip in the header is not
    // enough.
    httplib::Result refused = server.request("GET", path, "", {{"Accept-Encoding", "gzip;q=0, br"}});
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->has_header("Content-Encoding"));
    EXPECT_EQ(refused->body, plain->body) << "neither gzip with q=0 nor brotli is sent";

    // No Accept-Encoding is sent here, so the tag is compared with that of the plain form, from
    // which it was taken.
    httplib::Result unchanged = server.request("GET", path, "", {{"If-None-Match", tag}});
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->status, 304);
    EXPECT_TRUE(unchanged->body.empty());
    // The quotes belong to the tag's syntax in HTTP, hence the escapes.
    httplib::Result otherTag = server.request("GET", path, "", {{"If-None-Match", "\"something-else\""}});
    ASSERT_TRUE(otherTag);
    EXPECT_EQ(otherTag->status, 200);
}

ZORVIK_ON_BOTH_BACKENDS(ListsTest);

}  // namespace
}  // namespace zorvik::scores::testing

// Lists in one stored text, each element followed by "*".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/storage/ArrayRecords.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

using Strings = std::vector<std::string>;
using Floats = std::vector<float>;

// Both readers are expected to log this same text for this name, so one constant serves the string
// tests and the float tests. Two spaces stand on each side of the name.
constexpr const char* kEmptyWarning = "Zapis o nazwie:  Ekwipunek  jest pusty!";

// GoogleTest builds a new fixture object for each test, so every test starts with an empty
// in-memory store and no record carries over from the one before.
class ArrayRecordsTest : public ::testing::Test {
protected:
    // The echo switch is static and outlives the fixture, so TearDown has to turn it back on for
    // tests that run later in the same process.
    void SetUp() override { engine::Log::setEcho(false); }
    void TearDown() override { engine::Log::setEcho(true); }

    // Puts the raw text straight under the name plus "T", going round the writer, so that texts
    // ZapiszTablice would not produce can be read too. The list starts with "stale": a reader that
    // appended instead of replacing would fail every comparison.
    Strings readStrings(const std::string& text) {
        settings.setString("EkwipunekT", text);
        Strings list{"stale"};
        WczytajTabliceString(settings, "Ekwipunek", list, EmptyRecordWarning::Silent);
        return list;
    }

    // Declared before settings because members are constructed in this order and the store is
    // handed the files in its initializer.
    enginetest::MemoryFiles files;
    engine::StoredSettings settings{files, "settings.json"};
};

TEST_F(ArrayRecordsTest, WritesEachElementFollowedByAStarUnderTheNameAndT) {
    ZapiszTablice(settings, "Ekwipunek", Strings{"P", "Q", "R"});
    ZapiszTablice(settings, "IlosciPrzedmiotowWEkwipunku", std::vector<int>{2, 1, -3});
    ZapiszTablice(settings, "WykopaneZiemieX", Floats{-12.5f, 40.0f});
    EXPECT_EQ(settings.getString("EkwipunekT"), "P*Q*R*");
    EXPECT_EQ(settings.getString("IlosciPrzedmiotowWEkwipunkuT"), "2*1*-3*");
    // A whole float loses its decimal point, so 40.0f is stored as "40", the same text the int 40
    // would have.
    EXPECT_EQ(settings.getString("WykopaneZiemieXT"), "-12.5*40*");
    // No elements means no stars. The text "*" is something else: it reads back as one empty
    // element.
    EXPECT_EQ(ZamienTabliceWTekst(Strings{}), "");
}

TEST_F(ArrayRecordsTest, AnEmptyListReadsBackEmptyAndTheRoundsReaderWarns) {
    ZapiszTablice(settings, "Ekwipunek", Strings{});
    // Writing an empty list still creates the key, so a saved empty list can be told from a
    // missing record with hasKey, although the Log mode warns about both.
    EXPECT_TRUE(settings.hasKey("EkwipunekT"));
    engine::Log::Capture log;
    Strings list{"stale"};
    WczytajTabliceString(settings, "Ekwipunek", list, EmptyRecordWarning::Log);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, kEmptyWarning));
}

TEST_F(ArrayRecordsTest, TheMenusReaderDoesNotWarn) {
    engine::Log::Capture log;
    Floats list{1.0f};
    // Nothing was stored under this name, so the record is missing here. Silent only drops the
    // warning; the old element must still go.
    WczytajTabliceFloat(settings, "Ekwipunek", list, EmptyRecordWarning::Silent);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ArrayRecordsTest, AMissingRecordEmptiesTheListAndWarnsForBothReaders) {
    engine::Log::Capture log;
    Strings names{"a", "b"};
    Floats numbers{1.0f};
    WczytajTabliceString(settings, "Ekwipunek", names, EmptyRecordWarning::Log);
    WczytajTabliceFloat(settings, "Ekwipunek", numbers, EmptyRecordWarning::Log);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(numbers.empty());
    // One warning from each reader. Neither stores anything, so the second call meets the same
    // missing record as the first.
    EXPECT_EQ(log.count(kEmptyWarning), 2);
}

// A star closes an element rather than separating two. In "P*Q*R" the R is never closed and is
// dropped, and "R" alone gives an empty list, while the two stars in "P**R*" close an empty
// element that keeps its place between P and R.
TEST_F(ArrayRecordsTest, PiecesEndAtEachStar) {
    const std::pair<const char*, Strings> cases[] = {
        {"P*Q*R*", {"P", "Q", "R"}},
        {"P*Q*R", {"P", "Q"}},  // no element without its closing star
        {"P**R*", {"P", "", "R"}},
        {"*", {""}},
        {"R", {}},
        {"Srebrna moneta z 1684*Klamra*", {"Srebrna moneta z 1684", "Klamra"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(readStrings(text), expected) << text;
}

TEST_F(ArrayRecordsTest, FloatsComeBackAsWritten) {
    // The values cover the edges of the text form: 1234.567 uses all seven digits, 1e7 switches to
    // an exponent, and the last is the largest finite float, which needs more than seven digits.
    const Floats written{2.0f, 1.0f, 111111.0f, -12.5f, 40.0f, 0.1f, 1234.567f, -0.0f, 1e7f, 3.4028235e38f};
    ZapiszTablice(settings, "DaneFloat", written);
    EXPECT_EQ(settings.getString("DaneFloatT"), "2*1*111111*-12.5*40*0.1*1234.567*-0*1e+07*3.402823e+38*");
    Floats read;
    WczytajTabliceFloat(settings, "DaneFloat", read, EmptyRecordWarning::Log);
    ASSERT_EQ(read.size(), written.size());
    // Stops before the last element, which loses digits in the text and cannot compare equal.
    // -0.0f equals 0.0f here, so the sign of zero is checked only by the "-0" in the stored text
    // above.
    for (std::size_t i = 0; i + 1 < written.size(); ++i) EXPECT_EQ(read[i], written[i]) << i;
    // Seven digits is what a saved number keeps.
    EXPECT_FLOAT_EQ(read.back(), 3.402823e38f);
}

// Ints and floats share one text form, so "2*1*" written from ints needs no conversion before the
// float reader takes it. The second read goes into the same vector and must leave only 3, not 2,
// 1, 3.
TEST_F(ArrayRecordsTest, CountsWrittenAsWholeNumbersReadBackAsFloats) {
    ZapiszTablice(settings, "IlosciPrzedmiotowWEkwipunkuWMenu", std::vector<int>{2, 1});
    Floats counts;
    WczytajTabliceFloat(settings, "IlosciPrzedmiotowWEkwipunkuWMenu", counts, EmptyRecordWarning::Silent);
    EXPECT_EQ(counts, (Floats{2.0f, 1.0f}));
    settings.setString("IlosciPrzedmiotowWEkwipunkuWMenuT", "3*");
    WczytajTabliceFloat(settings, "IlosciPrzedmiotowWEkwipunkuWMenu", counts, EmptyRecordWarning::Silent);
    EXPECT_EQ(counts, Floats{3.0f});
}

// A piece that is not a number keeps its place as 0, so a list read beside another (x beside y,
// counts beside names) stays in step with it; infinities and NaN are not numbers a save writes.
// The record gets one warning that counts them and shows the first.
TEST_F(ArrayRecordsTest, APieceThatIsNotAFloatKeepsItsPlaceAsZeroWithAWarning) {
    struct Case { const char* text; Floats read; const char* warning; };
    // The first text splits into "", "1.5", "abc", "2,5" and "-3". Three of them are not floats,
    // since a comma is no decimal point, so they become 0 and the warning counts 3 and quotes the
    // empty first one. "1e39" has the form of a number but lies beyond the float range, so it is
    // refused as well.
    for (const Case& c : {Case{"*1.5*abc*2,5*-3*", {0, 1.5f, 0, 0, -3}, "liczbą: 3 (pierwszy: \"\")"},
                          Case{"inf*1*nan*-inf*INF*", {0, 1, 0, 0, 0}, "liczbą: 4 (pierwszy: \"inf\")"},
                          Case{"1e39*-2*", {0, -2}, "liczbą: 1 (pierwszy: \"1e39\")"}}) {
        settings.setString("PozycjeWykopaneXT", c.text);
        engine::Log::Capture log;
        Floats read{7};
        WczytajTabliceFloat(settings, "PozycjeWykopaneX", read, EmptyRecordWarning::Log);
        EXPECT_EQ(read, c.read) << c.text;
        ASSERT_EQ(log.lines().size(), 1u) << c.text;
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(log.lines()[0].text.find(std::string("Zapis o nazwie:  PozycjeWykopaneX  ")), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find(c.warning), std::string::npos) << log.lines()[0].text;
    }
}

// A damaged record of many pieces keeps every place and still logs one line.
TEST_F(ArrayRecordsTest, AManyPieceDamagedRecordLogsOnce) {
    std::string text;
    // Even positions get "2" and odd ones "x", so 2500 of the 5000 pieces are bad, and the last
    // index, 4999, is odd and reads as 0.
    for (int i = 0; i < 5000; ++i) text += i % 2 ? "x*" : "2*";
    settings.setString("PozycjeWykopaneYT", text);
    engine::Log::Capture log;
    Floats read;
    WczytajTabliceFloat(settings, "PozycjeWykopaneY", read, EmptyRecordWarning::Log);
    ASSERT_EQ(read.size(), 5000u);
    EXPECT_EQ(read[0], 2.0f);
    EXPECT_EQ(read[4999], 0.0f);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("Zapis o nazwie:  PozycjeWykopaneY  elementy niebędące liczbą: 2500 (pierwszy: \"x\"); "
                             "czytane jako 0"));
}

TEST_F(ArrayRecordsTest, UsunTabliceDeletesTheKey) {
    ZapiszTablice(settings, "WykopaneZiemieY", Floats{1.0f});
    // Takes the bare name, as the writer does, and adds the "T" itself.
    UsunTablice(settings, "WykopaneZiemieY");
    EXPECT_FALSE(settings.hasKey("WykopaneZiemieYT"));
}

}  // namespace
}  // namespace zorvik

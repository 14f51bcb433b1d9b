// The app paused or quit at the round's edges: its first frame after a restore, and the frames
// between the time running out and the end-of-round screen. What counts is what a later launch
// finds in the store.
#include <gtest/gtest.h>

#include "game/storage/ArrayRecords.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace roundtest {
namespace {

using namespace zorvik;

enum class Interruption { Pause, Quit };

const char* nameOf(Interruption i) { return i == Interruption::Pause ? "pause" : "quit"; }

void interrupt(RoundWorld& w, Interruption i) {
    (i == Interruption::Pause ? w.platform.next.pause : w.platform.next.quit) = true;
    w.frames(1);
}

constexpr std::string_view kRoundRecords[] = {kEkwipunek,       kIlosciPrzedmiotowWEkwipunku, kWykopaneZiemieX,
                                              kWykopaneZiemieY, kPozycjeWykopaneX,            kPozycjeWykopaneY,
                                              kDaneFloat};

// The store as the next launch of the game reads it from the data folder.
struct NextLaunch {
    explicit NextLaunch(RoundWorld& w) : files(w.platform.fileSystem), store(files, "settings.json") {}
    std::vector<float> floats(std::string_view record) {
        std::vector<float> out;
        WczytajTabliceFloat(store, record, out, EmptyRecordWarning::Silent);
        return out;
    }
    enginetest::MemoryFiles files;
    engine::StoredSettings store;
};

// A round of three kinds found, one minute long, saved after its last dig.
void playThreeKindsUntilTheTimeIsNearlyUp(RoundWorld& w) {
    w.settings.setInt(kCzasTrwania, 1);
    ZapiszTablice(w.settings, kEkwipunekWMenu, std::vector<std::string>{"Przedmiot5"});
    ZapiszTablice(w.settings, kIlosciPrzedmiotowWEkwipunkuWMenu, std::vector<int>{4});
    w.load();
    w.frames(1);
    w.round().Ekwipunek = {"Przedmiot5", "Przedmiot6", "Przedmiot7"};
    w.round().IlosciPrzedmiotowWEkwipunku = {1, 2, 1};
    w.round().ZapiszStanGry();
    w.round().LicznikCzasu = 0.15f;
}

// A round saved by an earlier launch: two kinds, three holes of which one is filled, and its
// numbers, written to the data folder.
void storeSavedRound(RoundWorld& w) {
    engine::StoredSettings& s = w.settings;
    s.setString(kWczytaj, "T");
    s.setString(kZapisano, "T");
    ZapiszTablice(s, kEkwipunek, std::vector<std::string>{"Przedmiot4", "Przedmiot60"});
    ZapiszTablice(s, kIlosciPrzedmiotowWEkwipunku, std::vector<int>{2, 1});
    ZapiszTablice(s, kWykopaneZiemieX, std::vector<float>{10, 20, 30});
    ZapiszTablice(s, kWykopaneZiemieY, std::vector<float>{-5, -6, -7});
    ZapiszTablice(s, kPozycjeWykopaneX, std::vector<float>{10, 111111, 30});
    ZapiszTablice(s, kPozycjeWykopaneY, std::vector<float>{-5, 111111, -7});
    ZapiszTablice(s, kDaneFloat, std::vector<float>{125.5f, 160, 40, 60, 0, 1, 0, 1, 0, 0, 0, 0});
    ASSERT_TRUE(s.save());
}

// Given a saved round, when the app is paused or quits in the restored round's first frame,
// then the next launch finds the round as it was saved.
TEST(RoundInterrupted, InTheFirstFrameOfARestoredRoundTheSaveStaysWhole) {
    for (Interruption how : {Interruption::Pause, Interruption::Quit}) {
        RoundWorld earlier;
        storeSavedRound(earlier);
        RoundWorld w;
        w.useStoreOf(earlier);
        w.load();
        interrupt(w, how);

        NextLaunch next(w);
        EXPECT_EQ(next.store.getString(kZapisano), "T") << nameOf(how);
        for (std::string_view record : kRoundRecords) {
            if (record == kDaneFloat) continue;
            EXPECT_EQ(next.store.getString(recordKey(record)), earlier.settings.getString(recordKey(record)))
                << nameOf(how) << ": " << record;
        }
        std::vector<float> numbers = next.floats(kDaneFloat);
        ASSERT_EQ(numbers.size(), 12u) << nameOf(how);
        EXPECT_EQ(numbers[0], 125.5f);
        EXPECT_EQ(numbers[1], 160);
        EXPECT_EQ(numbers[2], 40);
        EXPECT_EQ(numbers[3], 60);
    }
}

// Given a round whose time ran out k frames ago, its end-of-round screen still being laid out,
// when the app is paused or quits, then no round is left saved and the finds were merged once.
TEST(RoundInterrupted, BetweenTheTimeOutAndTheEndScreenNothingIsSaved) {
    for (Interruption how : {Interruption::Pause, Interruption::Quit}) {
        int laidOutFrames = 0;
        for (int k = 0;; ++k) {
            RoundWorld w;
            playThreeKindsUntilTheTimeIsNearlyUp(w);
            ASSERT_TRUE(w.framesUntil([&] { return w.round().liczenieWykonane; }, 10));
            w.frames(k);
            bool layingOut = w.mode() == mode::kPassing;
            interrupt(w, how);

            NextLaunch next(w);
            EXPECT_EQ(next.store.getString(kZapisano), "N") << nameOf(how) << " after " << k;
            for (std::string_view record : kRoundRecords)
                EXPECT_FALSE(next.store.hasKey(recordKey(record))) << nameOf(how) << " after " << k << ": " << record;
            EXPECT_EQ(next.floats(kIlosciPrzedmiotowWEkwipunkuWMenu), (std::vector<float>{5, 2, 1})) << k;
            if (!layingOut) break;
            ++laidOutFrames;
        }
        // One frame a kind: the screen took frames to lay out, and each of them was tried.
        EXPECT_GE(laidOutFrames, 3) << nameOf(how);
    }
}

}  // namespace
}  // namespace roundtest

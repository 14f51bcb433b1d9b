// The full reset keeps the installation label, the rating marker and the tutorial flag.
#include <gtest/gtest.h>

#include "engine/settings/StoredSettings.hpp"
#include "game/storage/GameDataReset.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

class GameDataResetTest : public ::testing::Test {
protected:
    enginetest::MemoryFiles files;
    engine::StoredSettings settings{files, "settings.json"};
};

// Only these three keys survive, with their texts unchanged. Values of both kinds, texts and ints,
// and array records are deleted.
TEST_F(GameDataResetTest, KeepsTheThreeTextsAndDeletesTheRest) {
    settings.setString("USER", "(D) UZYTKOWNIK ZAREJESTROWANY 01-02-2024--10:11:12");
    settings.setString("Ocenione", "TAK");
    settings.setString("POWITANIE", "T");
    settings.setString("Pieniadze", "5000");
    settings.setInt("NajlepszyWynik", 1234);
    settings.setString("EkwipunekWMenuT", "Moneta*");

    resetAllGameData(settings);

    // Comparing the whole key list catches a leftover key as well as a lost one. The expected
    // order is not the order in which the keys were set above.
    EXPECT_EQ(settings.keys(), (std::vector<std::string>{"Ocenione", "POWITANIE", "USER"}));
    EXPECT_EQ(settings.getString("USER"), "(D) UZYTKOWNIK ZAREJESTROWANY 01-02-2024--10:11:12");
    EXPECT_EQ(settings.getString("Ocenione"), "TAK");
    EXPECT_EQ(settings.getString("POWITANIE"), "T");
}

// The reset writes the three keys back even if they had no value before. After a reset hasKey is
// therefore true for them, and only a text that is not empty shows that something had been stored.
TEST_F(GameDataResetTest, KeptKeysThatWereAbsentComeBackAsEmptyTexts) {
    settings.setInt("Punkty", 40);
    resetAllGameData(settings);
    for (const char* key : {"USER", "Ocenione", "POWITANIE"}) {
        EXPECT_TRUE(settings.hasKey(key)) << key;
        EXPECT_EQ(settings.getString(key), "") << key;
    }
    EXPECT_FALSE(settings.hasKey("Punkty"));
}

}  // namespace
}  // namespace zorvik

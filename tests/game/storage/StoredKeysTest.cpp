// The key registry and the defaults the menu start writes from it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "engine/settings/StoredSettings.hpp"
#include "game/storage/ArrayRecords.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

class StoredKeysTest : public ::testing::Test {
protected:
    enginetest::MemoryFiles files;
    engine::StoredSettings settings{files, "settings.json"};
};

// Gives null for a name the registry lacks, so callers assert before they dereference. The loop
// takes references, so the pointer leads to the registry's entry and not to a copy that ends with
// the loop.
const StoredKey* entry(std::string_view name) {
    for (const StoredKey& key : storedKeys())
        if (key.name == name) return &key;
    return nullptr;
}

TEST_F(StoredKeysTest, EveryKeyIsListedOnce) {
    std::set<std::string_view> names;
    // insert reports false in second when the name is already in the set, so the failure names the
    // repeated key.
    for (const StoredKey& key : storedKeys()) EXPECT_TRUE(names.insert(key.name).second) << key.name;
}

TEST_F(StoredKeysTest, RecordsAreListedUnderTheirNameAndT) {
    for (std::string_view record : {kEkwipunek, kIlosciPrzedmiotowWEkwipunku, kWykopaneZiemieX, kWykopaneZiemieY,
                                    kPozycjeWykopaneX, kPozycjeWykopaneY, kDaneFloat, kEkwipunekWMenu,
                                    kIlosciPrzedmiotowWEkwipunkuWMenu}) {
        const StoredKey* key = entry(recordKey(record));
        ASSERT_NE(key, nullptr) << record;
        EXPECT_EQ(key->kind, KeyKind::ArrayRecord);
    }
}

TEST_F(StoredKeysTest, DetectorUnlockKeysAreTheNameAndTheNumber) {
    EXPECT_EQ(unlockedDetectorKey(0), "OdblokowanyWykrywacz0");
    // Runs up to kDetectorCount, so raising that count fails here until each new detector has its
    // entry in the registry.
    for (int n = 0; n < kDetectorCount; ++n) EXPECT_NE(entry(unlockedDetectorKey(n)), nullptr) << n;
}

TEST_F(StoredKeysTest, AFreshStoreGetsEveryFixedMenuStartValue) {
    writeMissingDefaults(settings);
    // All of these are stored as text, the money "0" included. Only detector 0 starts unlocked,
    // with "T"; the other four get "N".
    const std::pair<const char*, const char*> texts[] = {
        {"Wychodzenie", "ON"},           {"DzwiekWykrywacza", "ON"},      {"WibracjeWykrywacza", "OFF"},
        {"Minimapka", "ON"},             {"JoyStick", "OFF"},             {"AutomatyczneSzukanie", "OFF"},
        {"Pieniadze", "0"},              {"OdblokowanyWykrywacz0", "T"},  {"OdblokowanyWykrywacz1", "N"},
        {"OdblokowanyWykrywacz2", "N"},  {"OdblokowanyWykrywacz3", "N"},  {"OdblokowanyWykrywacz4", "N"}};
    for (auto [key, value] : texts) EXPECT_EQ(settings.getString(key), value) << key;
    EXPECT_EQ(settings.getInt("CzasTrwania"), 10);
    // Asked separately, since reading a 0 would not by itself prove that the value was stored.
    EXPECT_TRUE(settings.hasKey("WybranyWykrywacz"));
    EXPECT_EQ(settings.getInt("WybranyWykrywacz"), 0);
    // The twelve texts and the two numbers make 14 keys in all. A default added to the registry
    // fails here until it is listed above.
    EXPECT_EQ(settings.keys().size(), std::size(texts) + 2);
}

TEST_F(StoredKeysTest, DefaultsNeverOverwriteAStoredValue) {
    // The amount has sixteen digits, more than a 32-bit int can hold, and must come through
    // unchanged as text.
    settings.setString("Pieniadze", "1000000000000000");
    // Differs from the default of 10, so an overwrite would show.
    settings.setInt("CzasTrwania", 1);
    settings.setString("OdblokowanyWykrywacz2", "T");
    writeMissingDefaults(settings);
    EXPECT_EQ(settings.getString("Pieniadze"), "1000000000000000");
    EXPECT_EQ(settings.getInt("CzasTrwania"), 1);
    EXPECT_EQ(settings.getString("OdblokowanyWykrywacz2"), "T");
}

TEST_F(StoredKeysTest, ValuesOtherWritersComputeAreLeftToThem) {
    writeMissingDefaults(settings);
    // Being in the registry is not enough to be written at menu start: these keys must still be
    // absent afterwards.
    for (std::string_view key : {kWybranyJezyk, kTest, kPierwszyRazWGrze, kUser, kWybraneTlo, kPowitanie})
        EXPECT_FALSE(settings.hasKey(key)) << key;
    EXPECT_EQ(entry(kPierwszyRazWGrze)->firstWriter, FirstWriter::BatterySetUp);
    // This entry has a fixed first value, "N", and yet is not written above: its first writer is
    // the battery set-up, not the menu start.
    EXPECT_EQ(std::get<std::string_view>(entry(kPierwszyRazWGrze)->firstValue), "N");
    EXPECT_EQ(entry(kWybranyJezyk)->firstWriter, FirstWriter::BootScene);
    // monostate marks an entry without a fixed first value, so code that reads firstValue must
    // check which alternative it holds before calling std::get.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(entry(kWybranyJezyk)->firstValue));
}

}  // namespace
}  // namespace zorvik

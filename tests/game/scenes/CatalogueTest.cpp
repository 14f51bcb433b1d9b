/*
 * Checks the tables of finds and detectors against the data they must agree with: the English
 * language column, the beep clip names and the generated picture list. Tests that loop over the
 * finds read the real table, so an edited entry is checked without touching the test. The expected
 * ranges of readings are kept here, apart from the table, so a reading that drifts fails instead
 * of being followed.
 */
#include "game/scenes/Catalogue.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/languages/LanguageTable.hpp"

namespace zorvik {
namespace {

// Both ends belong to the range: a silver find may read exactly 84 or 110.
struct VidRange {
    int low, high;
};

// Where a common machine reads each metal.
VidRange rangeOf(Metal m) {
    switch (m) {
        case Metal::Iron: return {10, 30};
        case Metal::Lead: return {35, 50};
        case Metal::Copper: return {60, 80};
        case Metal::Silver: return {84, 110};
        // Gold overlaps copper from 60 to 70 and meets lead at 50, so a reading alone does not
        // tell these metals apart.
        case Metal::Gold: return {50, 70};
    }
    // A metal without a case gets 0 to 0, so its finds fail on any other reading.
    return {0, 0};
}

TEST(Catalogue, EightyKindsNumberedInOrderWithTheirNames) {
    const auto& finds = findKinds();
    for (int i = 0; i < kFindKinds; ++i) {
        const FindKind& k = finds[std::size_t(i)];
        EXPECT_EQ(k.number, i + 1);
        EXPECT_EQ(k.tag(), "Przedmiot" + std::to_string(i + 1));
        EXPECT_EQ(k.sceneObjectName(), "Przedmiot" + std::to_string(i + 1) + " (1)");
        // Compares addresses: the lookup must return the table's own entry, not an equal copy.
        EXPECT_EQ(&findKind(i + 1), &k);
    }
    EXPECT_THROW(findKind(0), std::out_of_range);
    EXPECT_THROW(findKind(81), std::out_of_range);
}

TEST(Catalogue, ReadingsSitWhereTheMetalReads) {
    for (const FindKind& k : findKinds()) {
        VidRange r = rangeOf(k.metal);
        EXPECT_GE(k.vid, r.low) << k.tag();
        EXPECT_LE(k.vid, r.high) << k.tag();
        EXPECT_GT(k.value, 0) << k.tag();
        EXPECT_GE(k.saleMultiplier, 1.0f) << k.tag();
        EXPECT_GT(k.enlargeStep, 0.0f) << k.tag();
    }
}

TEST(Catalogue, GoldIsWorthFarMoreThanScrap) {
    int cheapestGold = 1 << 30, dearestScrap = 0;
    for (const FindKind& k : findKinds()) {
        std::string_view description = *languageCell(kEnglishColumn, k.descriptionRow());
        if (k.metal == Metal::Gold) cheapestGold = std::min(cheapestGold, k.value);
        if (description.find("Scrap metal") != std::string_view::npos) dearestScrap = std::max(dearestScrap, k.value);
    }
    // With the dearest scrap at 5, the cheapest gold must be worth at least 100.
    EXPECT_GE(cheapestGold, 20 * dearestScrap);
}

TEST(Catalogue, DescriptionRowsFollowTheNumbers) {
    for (const FindKind& k : findKinds()) {
        std::string_view description = *languageCell(kEnglishColumn, k.descriptionRow());
        // The text up to the first dot must be the number, as "12" in "12. ...". Without a dot,
        // find gives npos and the whole text is compared.
        EXPECT_EQ(description.substr(0, description.find('.')), std::to_string(k.number)) << description;
    }
}

TEST(Catalogue, BeepsAreNamedByDetectorAndMetal) {
    EXPECT_EQ(beepClip(0, Metal::Silver), "Beep0-silver");
    EXPECT_EQ(beepClip(4, Metal::Lead), "Beep4-lead");
    EXPECT_EQ(beepClip(2, Metal::Iron), "Beep2-iron");
    EXPECT_EQ(beepClip(1, Metal::Copper), "Beep1-copper");
    EXPECT_EQ(beepClip(3, Metal::Gold), "Beep3-gold");
}

TEST(Catalogue, FiveDetectorsWithTheirHeads) {
    const auto& d = detectorKinds();
    for (int i = 0; i < kDetectors; ++i) {
        EXPECT_EQ(d[std::size_t(i)].number, i);
        // Detectors count from 0 but their sprites from 1: detector 0 has "Zorvik1".
        EXPECT_EQ(d[std::size_t(i)].headSprite(), "Zorvik" + std::to_string(i + 1));
    }
}

// The pictures are drawn from the same metals, so a find sounds like what it looks like.
TEST(Catalogue, MetalsMatchThePictures) {
    std::ifstream file(std::string(ZORVIK_ASSET_DIR) + "/finds-art.json");
    if (!file) GTEST_SKIP() << "the art has not been generated";
    nlohmann::json art = nlohmann::json::parse(file);
    for (const auto& row : art.at("finds")) {
        int number = row.at("number").get<int>();
        EXPECT_EQ(metalName(findKind(number).metal), row.at("metal").get<std::string>()) << number;
    }
}

}  // namespace
}  // namespace zorvik

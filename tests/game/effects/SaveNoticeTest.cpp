// A data folder that takes no save (full, read-only, a folder where the store's file goes): the
// player is told on screen in their language, the last good store stays, and each save is tried
// again until it takes.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/ui/UiText.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/effects/SaveNotice.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/scenes/HeadlessGame.hpp"
#include "tests/support/PageSyncs.hpp"

namespace scenetest {
namespace {

using namespace zorvik;

TEST(SaveNotice, AFailingSaveIsToldInThePlayersLanguageAndTriedAgainUntilItTakes) {
    const struct {
        std::string_view scene;
        int column;
    } cases[] = {{kMenuScene, kPolishColumn}, {kMenuScene, kJapaneseColumn}, {kRoundScene, kEnglishColumn},
                 {kGameOverScene, kGermanColumn}, {kBootScene, kRussianColumn}};
    for (const auto& c : cases) {
        const std::string what = std::string(c.scene) + ", column " + std::to_string(c.column);
        HeadlessGame game({1280, 720});
        game.settings.setInt(kWybranyJezyk, c.column);
        game.settings.setString(kPieniadze, "500");
        game.settings.setInt(kCzasTrwania, 5);
        ASSERT_TRUE(game.settings.save());
        const std::string blocker = game.folder.file("settings.json.tmp");
        std::filesystem::create_directory(blocker);
        game.start(c.scene);
        game.frames(2);
        game.settings.setString(kPieniadze, "900");
        EXPECT_FALSE(game.settings.save()) << what;
        game.frames(1);
        ASSERT_TRUE(game.object(std::string(zorvik::kSaveNoticeBand)).activeSelf()) << what;
        EXPECT_EQ(game.object(std::string(zorvik::kSaveNoticeText)).getComponent<engine::UiText>()->text,
                  std::string(*languageCell(c.column, kSaveFailsRow)))
            << what;
        EXPECT_EQ(engine::StoredSettings(game.files, "settings.json").getString(kPieniadze), "500")
            << what << ": the last good store stays";

        game.frames(int(SaveNotice::kRetrySeconds * 60) + 2);
        EXPECT_TRUE(game.object(std::string(zorvik::kSaveNoticeBand)).activeSelf()) << what << ": still failing, still told";
        std::filesystem::remove(blocker);
        game.frames(int(SaveNotice::kRetrySeconds * 60) + 2);
        EXPECT_EQ(engine::StoredSettings(game.files, "settings.json").getString(kPieniadze), "900")
            << what << ": saved once there is room";
        EXPECT_FALSE(game.engine().scene().find(zorvik::kSaveNoticeBand)) << what << ": the notice goes";
    }
}

// A folder where the store's file should be is the same case: the game starts, and says so.
TEST(SaveNotice, AFolderInPlaceOfTheStoreIsToldToo) {
    HeadlessGame game({1280, 720});
    std::filesystem::create_directory(game.folder.file("settings.json"));
    game.settings.setInt(kWybranyJezyk, kEnglishColumn);
    game.start(kMenuScene);
    game.frames(3);
    EXPECT_TRUE(game.settings.saveFailing());
    ASSERT_TRUE(game.engine().scene().find(zorvik::kSaveNoticeBand));
    EXPECT_EQ(game.object(std::string(zorvik::kSaveNoticeText)).getComponent<engine::UiText>()->text,
              "Progress cannot be saved: the storage is full, read-only or unavailable. The game keeps trying.");
}

// A browser's storage that refuses a sync (a full disk): the save counts as failed once the sync
// is refused, not when the folder in memory took it, and the notice goes once a sync keeps it.
TEST(SaveNotice, ASyncTheBrowsersStorageRefusesIsToldUntilOneKeepsTheSave) {
    testing_support::PageSyncs syncs;
    HeadlessGame game({1280, 720}, &syncs);
    game.settings.setInt(kWybranyJezyk, kEnglishColumn);
    game.start(kMenuScene);
    game.frames(2);
    game.settings.setString(kPieniadze, "900");
    ASSERT_TRUE(game.settings.save());
    game.frames(1);
    EXPECT_FALSE(game.engine().scene().find(zorvik::kSaveNoticeBand)) << "a sync under way is no failure";
    syncs.endAll(false);
    game.frames(1);
    ASSERT_TRUE(game.engine().scene().find(zorvik::kSaveNoticeBand));
    // Tried again every two seconds, each try a sync of its own.
    const std::size_t asked = syncs.asked.size();
    game.frames(int(SaveNotice::kRetrySeconds * 60) + 2);
    EXPECT_GT(syncs.asked.size(), asked);
    EXPECT_TRUE(game.engine().scene().find(zorvik::kSaveNoticeBand)) << "told while the try's sync runs";
    syncs.endAll(true);
    game.frames(1);
    EXPECT_FALSE(game.engine().scene().find(zorvik::kSaveNoticeBand)) << "the notice goes";
    EXPECT_EQ(engine::StoredSettings(game.files, "settings.json").getString(kPieniadze), "900");
}

}  // namespace
}  // namespace scenetest

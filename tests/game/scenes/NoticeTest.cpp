// The menu's fading notices, in every language column, over the panels with the most controls
// where the notice shows: drawn after every control it covers, its letters on its own backdrop.
// The pictures stay in the build's screenshot folder, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Scene.hpp"
#include "game/effects/EffectNames.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/shared/SceneNames.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/scenes/HeadlessGame.hpp"

namespace scenetest {
namespace {

constexpr const char* kNotice = "InfoOWideoBlad(Clone)";
constexpr int kFadeInFrames = 40;

const ScreenRect* named(const std::vector<ScreenRect>& rects, const std::string& name) {
    auto it = std::find_if(rects.begin(), rects.end(), [&](const ScreenRect& r) { return r.object == name; });
    return it == rects.end() ? nullptr : &*it;
}

TEST(NoticeLook, TheVideoNoticeLiesAboveTheControlsOnItsBackdropInEveryColumn) {
    struct Panel {
        const char* name;
        const char* open;  // the message that opens it from the main menu, or none
    };
    for (int column = 0; column < zorvik::kLanguageColumns; ++column)
        for (Panel panel : {Panel{"main", nullptr}, Panel{"shop", "OtworzZamknijSklep"}}) {
            const std::string where = std::string(panel.name) + ", column " + std::to_string(column);
            HeadlessGame game({1280, 720});
            game.settings.setInt(zorvik::kWybranyJezyk, column);
            game.start(zorvik::kMenuScene);
            game.frames(3);
            engine::Scene& scene = game.engine().scene();
            if (panel.open) scene.sendMessage(game.object(std::string(zorvik::menu::kControllerObject)), panel.open);
            game.frames(2);
            scene.sendMessage(game.object(std::string(zorvik::menu::kCanvasSObject)),
                              std::string(zorvik::effects::kWyswietlInfoOVideoBlad));
            game.frames(kFadeInFrames);
            const std::vector<ScreenRect> drawn = game.drawnRects();
            const std::vector<ScreenRect> texts = game.drawnTextRects();
            const ScreenRect* backdrop = named(drawn, "Backdrop");
            const ScreenRect* letters = named(texts, kNotice);
            ASSERT_TRUE(backdrop && letters) << where << ": the notice is not drawn";
            EXPECT_TRUE(letters->within(*backdrop)) << where << ": " << describe(*letters) << " past "
                                                    << describe(*backdrop);
            // Drawing order: the notice's text comes after every other part it overlaps.
            const auto noticeAt = std::find_if(drawn.begin(), drawn.end(), [](const ScreenRect& r) { return r.object == kNotice; });
            ASSERT_NE(noticeAt, drawn.end()) << where;
            for (auto r = noticeAt + 1; r != drawn.end(); ++r) {
                EXPECT_FALSE(r->overlaps(*letters)) << where << ": drawn over the notice, " << describe(*r);
            }
            game.capture("notice-" + std::string(panel.name) + "-column-" + std::to_string(column) + ".png");
        }
}

}  // namespace
}  // namespace scenetest

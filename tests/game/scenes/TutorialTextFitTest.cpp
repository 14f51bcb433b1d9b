// Every text of the tutorial, and the music toggle's caption, in every language column at 16:9,
// 4:3 and 9:16: laid out as the headless platform draws it, each must lie inside its own box,
// and each box inside the view the screen fit chooses. A screenshot of each tutorial text stays
// in the build tree, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/assets/Resources.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/View.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiText.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/effects/TutorialNames.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"

namespace zorvik {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr engine::ScreenSize kScreens[] = {{1280, 720}, {1024, 768}, {720, 1280}};
// Each name serves twice: it picks the template, and with " Label" or " Shadow" added it finds the
// two children that are measured. A text added here needs both children.
constexpr std::string_view kTexts[] = {tutorial::kPowitanieText, tutorial::kSterowanieText1, tutorial::kSterowanieText2,
                                       tutorial::kSterowanieText3, tutorial::kOstatniText};
// A rasterised line may come out a pixel wider than its box.
constexpr float kSlack = 1.005f;

// One started game for one screen size and one language column. The tests build a new one for each
// combination, so no setting, camera position or leftover copy passes from one to the next.
struct Round {
    // The settings are written before startWith, so that the scene finds the language column and
    // the other values from its first frame on. The update afterwards runs that first frame before
    // a test looks at anything.
    Round(engine::ScreenSize screen, int column) : platform(files, {screen, 1.0 / 60, {}}) {
        settings.setInt(kWybranyJezyk, column);
        settings.setInt(kCzasTrwania, 5);
        settings.setString(kPowitanie, "T");
        registerScenes(engine);
        engine.startWith("POZIOM1");
        engine.update();
    }
    engine::Scene& scene() { return engine.scene(); }
    engine::GameObject& camera() { return *scene().find("Main Camera"); }
    // Built anew from the main camera on each call, so it follows a camera that has moved since
    // the last one. Keep no view across an update.
    engine::View view() {
        return engine::View::throughCamera(engine::Camera::main(scene())->projection(platform.screenSize()));
    }
    // A copy of a tutorial template placed as the tutorial places it, its text taken.
    GameObject& show(std::string_view name) {
        // The copy takes the camera's x and y but z 0. It is placed in the world first and made a
        // child of the camera afterwards; then its local rotation is reset, so it faces as the
        // camera does.
        Vector3 at = camera().transform().position();
        GameObject& copy = scene().instantiate(*resources.templateObject(name), {at.x, at.y, 0}, {});
        copy.transform().setParent(&camera().transform(), true);
        copy.transform().setLocalRotation({});
        // Without this update the caller could read the widgets before their components had filled
        // in the text.
        engine.update();
        return copy;
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The platform and the settings use the files, the resources use the platform's
    // devices, and the engine uses all three, so it stays last.
    platform_testing::MemoryFileSystem files;
    engine::HeadlessPlatform platform;
    engine::StoredSettings settings{files, "settings.json"};
    engine::Resources resources{platform.renderDevice(), platform.audioDevice(), ZORVIK_ASSET_DIR};
    engine::Engine engine{platform, settings, resources};
};

// Labels a failure, since the loops run many combinations in one test: 1280 by 720 with column 1
// gives "1280x720, column 1, " and then the name.
std::string where(engine::ScreenSize screen, int column, std::string_view what) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height) + ", column " + std::to_string(column) +
           ", " + std::string(what);
}

// How far the drawn text of a widget leaves its own rectangle (0 or less: inside).
float overflow(Round& round, const engine::UiText& text) {
    // The text is laid out with the widget's own size, wrapping and alignment, so the measure is
    // of the lines as they would be drawn, not of one long line.
    engine::TextBox box{{}, text.size(), text.wrap, text.alignment, text.verticalAlignment};
    engine::PlacedText placed = engine::layoutText(round.platform.renderDevice(), round.view(), text.transform(), text.text,
                                                   {text.fontSize, text.bold, text.italic}, box);
    // The distance of the text's centre from the box's centre plus half the text's size gives its
    // farthest edge, and fabs covers both sides at once. A text 9 wide, 0.4 off centre in a box 10
    // wide, gives 0.4 + 4.5 - 5.025 = -0.125: inside. The worse of the two directions is returned.
    return std::max(std::fabs(placed.centre.x) + placed.size.x / 2 - text.width / 2 * kSlack,
                    std::fabs(placed.centre.y) + placed.size.y / 2 - text.height / 2 * kSlack);
}

// Whether the widget's rectangle lies on the screen.
bool onScreen(Round& round, const engine::UiText& text) {
    const engine::Camera& camera = *engine::Camera::main(round.scene());
    const engine::ScreenSize screen = round.platform.screenSize();
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            // The corners lie half a width and half a height from the widget's centre and go
            // through its transform, so scale, rotation and the camera parent all count.
            Vector3 corner = text.transform().transformPoint({sx * text.width, sy * text.height, 0});
            Vector2 pixel = camera.worldToScreen(corner, screen);
            // A corner exactly on the screen's edge still counts as inside; a single one beyond it
            // fails the widget.
            if (pixel.x < 0 || pixel.y < 0 || pixel.x > float(screen.width) || pixel.y > float(screen.height)) return false;
        }
    return true;
}

TEST(TutorialTextFit, EveryTutorialTextLiesInItsBoxAndItsBoxInTheViewAtEveryScreenShape) {
    for (engine::ScreenSize screen : kScreens)
        for (int column = 0; column < kLanguageColumns; ++column) {
            Round round(screen, column);
            for (std::string_view name : kTexts) {
                GameObject& copy = round.show(name);
                for (const char* part : {" Label", " Shadow"}) {
                    const engine::Transform* child = copy.transform().findChild(std::string(name) + part);
                    ASSERT_NE(child, nullptr) << name << part;
                    const auto& text = *child->gameObject().getComponent<engine::UiText>();
                    const std::string at = where(screen, column, std::string(name) + part);
                    // Checked on its own, because an empty text would pass the fit check below
                    // without showing anything.
                    EXPECT_FALSE(text.text.empty()) << at;
                    EXPECT_LE(overflow(round, text), 0) << at << ": \"" << text.text << "\"";
                    EXPECT_TRUE(onScreen(round, text)) << at;
                }
                // The file name carries the text and the screen size but no column, so capturing
                // further columns would overwrite the same pictures.
                if (column == 1) {
                    // Seen at full strength, for a look.
                    copy.transform().findChild(std::string(name) + " Label")->gameObject().getComponent<engine::UiText>()->color.a = 1;
                    round.engine.step();
                    const auto folder = std::filesystem::path(ZORVIK_SCREENSHOT_DIR) / "tutorial";
                    std::filesystem::create_directories(folder);
                    round.platform.renderDevice().capturePng(
                        (folder / (std::string(name) + "-" + std::to_string(screen.width) + "x" +
                                   std::to_string(screen.height) + ".png"))
                            .string());
                }
                // The copy is removed and an update run before the next text is shown, so that
                // texts do not pile up in the view and in the captures.
                round.scene().destroy(copy);
                round.engine.update();
            }
        }
}

TEST(TutorialTextFit, TheMusicToggleCaptionFitsItsButtonInEveryColumn) {
    for (int column = 0; column < kLanguageColumns; ++column) {
        Round round({1280, 720}, column);
        // The exit question brings the view to the panel.
        round.scene().sendMessage(*round.scene().find("Lopata"), "WyjdzDoMenuZapytanie");
        round.engine.update();
        const GameObject& button = *round.scene().find("PrzelaczMuzyke");
        const auto& caption = *round.scene().find("PrzelaczMuzyke Label")->getComponent<engine::TextMesh>();
        ASSERT_FALSE(caption.text.empty()) << column;
        // The default box at the end does not pass on the button's size, so the caption's own
        // extent is measured and then compared with the button.
        engine::PlacedText placed =
            engine::layoutText(round.platform.renderDevice(), round.view(), caption.transform(), caption.text,
                               {caption.characterSize, caption.bold, caption.italic}, {});
        const engine::UiButton& area = *button.getComponent<engine::UiButton>();
        // The width keeps a twentieth free: a button 4 wide takes a caption of up to 3.8. The
        // height may be filled completely.
        EXPECT_LE(placed.size.x, area.width * 0.95f) << column << ": \"" << caption.text << "\"";
        EXPECT_LE(placed.size.y, area.height) << column << ": \"" << caption.text << "\"";
    }
}

}  // namespace
}  // namespace zorvik

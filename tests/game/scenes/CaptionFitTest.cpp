// Every caption fits its control in every language column: each scene is started in each column,
// with the round's screens opened, and every text that shows is measured, as drawn, against the
// control it sits on (a button's straight part between its rounded ends, a picture, or its own
// rectangle). Fitted texts are drawn no smaller than readable, so a caption too long for its
// control fails here rather than shrinking out of reach.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/View.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/effects/SaveNotice.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/round/Wykopywanie.hpp"
#include "game/scenes/BootScene.hpp"
#include "game/scenes/KoniecGryScene.hpp"
#include "game/scenes/MenuScene.hpp"
#include "game/scenes/Poziom1Scene.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/shared/RoundMode.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/scenes/HeadlessGame.hpp"

namespace scenetest {
namespace {

using engine::GameObject;

// The control a text must stay inside: its rectangle, local units of `object`.
struct Control {
    const GameObject* object;
    engine::Vector2 size;
};

// The part of a widget a caption may cover: of the rounded button picture, its straight part; of
// the round one, the square inside its face (nine tenths of the picture across).
engine::Vector2 coverable(const engine::UiWidget& widget) {
    for (const auto* image : widget.gameObject().getComponents<engine::UiImage>()) {
        if (!image->sprite) continue;
        if (image->sprite->name == "Button") return zorvik::captionArea(widget.size());
        if (image->sprite->name == "RoundButton") return widget.size() * (0.9f / std::sqrt(2.0f));
    }
    return widget.size();
}

// A button or a picture on the text's parent that the text sits on, else the text's own rectangle
// (none for a world text without one). A label beside its parent's button is not its caption.
std::optional<Control> controlOf(const engine::Drawable& text) {
    const engine::Transform* parent = text.transform().parent();
    if (parent)
        for (const auto* widget : parent->gameObject().getComponents<engine::UiWidget>()) {
            if (!dynamic_cast<const engine::UiButton*>(widget) && !dynamic_cast<const engine::UiImage*>(widget)) continue;
            const engine::Vector3 at = parent->inverseTransformPoint(text.transform().position());
            if (std::fabs(at.x) <= widget->width / 2 && std::fabs(at.y) <= widget->height / 2)
                return Control{&parent->gameObject(), coverable(*widget)};
        }
    if (auto* own = dynamic_cast<const engine::UiText*>(&text)) return Control{&text.gameObject(), own->size()};
    if (auto* mesh = dynamic_cast<const engine::TextMesh*>(&text); mesh && mesh->fitBox.x > 0)
        return Control{&text.gameObject(), mesh->fitBox};
    return std::nullopt;
}

engine::View viewOf(const engine::Drawable& text, const engine::Scene& scene, engine::ScreenSize screen) {
    if (const engine::Canvas* canvas = text.placement().screenCanvas)
        return engine::View::onCanvas(canvas->transform(), screen);
    return engine::View::throughCamera(engine::Camera::main(scene)->projection(screen));
}

// Texts whose drawn rectangle leaves their control, with by how much.
std::vector<std::string> overflowing(HeadlessGame& game) {
    const engine::Scene& scene = game.engine().scene();
    engine::RenderDevice& device = game.platform.renderDevice();
    std::vector<std::string> out;
    for (const engine::Drawable* text : scene.componentsOf<engine::Drawable>()) {
        if (!text->isActiveAndEnabled() || !text->placement().drawn) continue;
        engine::PlacedText placed;
        std::string shown;
        const engine::View view = viewOf(*text, scene, game.platform.screenSize());
        if (auto* ui = dynamic_cast<const engine::UiText*>(text)) placed = ui->place(device, view), shown = ui->text;
        else if (auto* mesh = dynamic_cast<const engine::TextMesh*>(text)) placed = mesh->place(device, view), shown = mesh->text;
        else continue;
        std::optional<Control> control = controlOf(*text);
        if (!placed.texture || !control) continue;
        const float slackX = control->size.x * 0.005f, slackY = control->size.y * 0.005f;
        float worst = 0;
        for (float sx : {-0.5f, 0.5f})
            for (float sy : {-0.5f, 0.5f}) {
                engine::Vector3 corner{placed.centre.x + sx * placed.size.x, placed.centre.y + sy * placed.size.y, 0};
                engine::Vector3 world = text->transform().transformPoint(corner);
                engine::Vector3 local = control->object->transform().inverseTransformPoint(world);
                worst = std::max({worst, std::fabs(local.x) - control->size.x / 2 - slackX,
                                  std::fabs(local.y) - control->size.y / 2 - slackY});
            }
        if (worst > 0)
            out.push_back("\"" + shown + "\" of " + text->gameObject().name() + " by " + std::to_string(worst) +
                          " units (control " + std::to_string(control->size.x) + " x " +
                          std::to_string(control->size.y) + ")");
    }
    return out;
}

void report(const std::vector<std::string>& found, const std::string& where) {
    for (const std::string& f : found) ADD_FAILURE() << where << ": " << f;
}

TEST(CaptionFit, EveryCaptionLiesInsideItsControlInEveryLanguage) {
    for (int column = 0; column < zorvik::kLanguageColumns; ++column) {
        const std::string language = "column " + std::to_string(column);
        HeadlessGame game({1280, 720});
        auto start = [&](std::string_view scene) {
            game.settings.setInt(zorvik::kWybranyJezyk, column);
            game.settings.setString(zorvik::kWczytaj, "N");
            game.settings.setString(zorvik::kMinimapka, "ON");
            game.settings.setInt(zorvik::kCzasTrwania, 5);
            game.start(scene);
            game.frames(3);
        };
        for (std::string_view scene : {zorvik::kBootScene, zorvik::kMenuScene, zorvik::kGameOverScene, zorvik::kRoundScene}) {
            start(scene);
            report(overflowing(game), std::string(scene) + ", " + language);
        }
        // The menu with every panel open at once: each caption is measured against its own control.
        start(zorvik::kMenuScene);
        for (const auto& o : game.engine().scene().objects())
            if (!o->activeSelf()) o->setActive(true);
        game.frames(2);
        report(overflowing(game), std::string("the menu with every panel open, ") + language);
        // The round's inventory and pause screen, laid out over a few frames.
        start(zorvik::kRoundScene);
        game.engine().scene().sendMessage(game.object("Lopata"), "WYSWIETL");
        game.frames(30);
        report(overflowing(game), std::string("the round's inventory screen, ") + language);
        // The end-of-round screen, when the time has run out.
        start(zorvik::kRoundScene);
        game.object("Lopata").getComponent<zorvik::Wykopywanie>()->LicznikCzasu = 0.1f;
        game.frames(60);
        ASSERT_EQ(zorvik::mode::of(game.object("Lopata")), zorvik::mode::kRoundOver) << language;
        report(overflowing(game), std::string("the end-of-round screen, ") + language);
        // The notice that saving fails, over every scene: a folder where the store's new copy goes.
        const std::string blocker = game.folder.file("settings.json.tmp");
        std::filesystem::create_directory(blocker);
        for (std::string_view scene : {zorvik::kBootScene, zorvik::kMenuScene, zorvik::kGameOverScene, zorvik::kRoundScene}) {
            start(scene);
            game.settings.save();
            game.frames(2);
            ASSERT_TRUE(game.object(std::string(zorvik::kSaveNoticeBand)).activeSelf()) << scene;
            std::vector<std::string> notice = overflowing(game);
            std::erase_if(notice, [](const std::string& f) { return f.find(" of " + std::string(zorvik::kSaveNoticeText) + " ") == std::string::npos; });
            report(notice, std::string("the notice that saving fails, ") + std::string(scene) + ", " + language);
        }
        std::filesystem::remove(blocker);
    }
}

}  // namespace
}  // namespace scenetest

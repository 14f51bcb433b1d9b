// The menu on every shape of screen, in the languages with the longest captions: each panel is
// seen whole and alone (never a piece of its neighbours), the inventory's backdrop fills the
// screen, and the panel titles stay clear of the ad banner while one shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/platform/services/AdOverlay.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/ads/AdNames.hpp"
#include "game/ads/ObslugaReklam.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/shared/SceneNames.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"
#include "tests/game/scenes/HeadlessGame.hpp"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::ScreenSize;

const ScreenSize kShapes[] = {{1280, 720}, {1024, 768}, {720, 1280}, {400, 300}, {400, 700}};
// German and Turkish: the longest captions of the eight columns.
const int kLongestColumns[] = {2, 5};

// Every panel of the menu, as the camera shows it.
const char* const kPanels[] = {
    "MainPanel",     "SettingsPanel",  "ShopPanel",           "DetectorsPanel",
    "ItemsPanel", "ItemDetailPanel", "SellAllPanel", "CodesPanel",
    "SupportPanel",   "SupportWaitingPanel", "BestScoresPanel",  "RegistrationPanel",
    "AllPlayersPanel", "ResetPanel", "ExitPanel",      "LoadingPanel",
    "ShuttingDownPanel",  "MojaReklama",
};
constexpr const char* kSurroundPrefix = "Panel Surround";
// The camera's own colour, shown only where nothing is drawn.
constexpr platform_testing::Rgba kBare{31, 41, 26, 255};

std::string shapeName(ScreenSize s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

GameObject& anyObject(HeadlessGame& game, const std::string& name) {
    for (const auto& o : game.engine().scene().objects())
        if (o->name() == name) return *o;
    throw std::runtime_error("no object " + name);
}

void startMenu(HeadlessGame& game, int column) {
    game.settings.setInt(zorvik::kWybranyJezyk, column);
    game.start(zorvik::kMenuScene);
    game.frames(3);
}

// Moves the camera to the panel, as the panel's own button does, and shows it.
GameObject& showPanel(HeadlessGame& game, const std::string& name) {
    GameObject& panel = anyObject(game, name);
    panel.setActive(true);
    GameObject& camera = game.object(std::string(zorvik::menu::kCameraObject));
    const engine::Vector3 at = panel.transform().position();
    camera.transform().setPosition({at.x, at.y, camera.transform().position().z});
    game.frames(1);
    return panel;
}

// Pictures and controls by their rectangles, texts by their letters as measured (a text's own
// rectangle may reach past the screen unseen).
std::vector<ScreenRect> everythingDrawn(HeadlessGame& game) {
    std::vector<ScreenRect> all;
    for (ScreenRect& r : game.drawnRects())
        if (!r.owner->getComponent<engine::UiText>()) all.push_back(std::move(r));
    for (ScreenRect& text : game.drawnTextRects()) all.push_back(std::move(text));
    return all;
}

const GameObject* panelOf(const ScreenRect& r, HeadlessGame& game) {
    for (const char* name : kPanels)
        if (under(r.owner, anyObject(game, name))) return &anyObject(game, name);
    return nullptr;
}

ScreenRect clipped(ScreenRect r, ScreenSize s) {
    r.left = std::max(r.left, 0.0f), r.bottom = std::max(r.bottom, 0.0f);
    r.right = std::min(r.right, float(s.width)), r.top = std::min(r.top, float(s.height));
    return r;
}

TEST(MenuLayout, EveryPanelIsSeenWholeAndAloneOnEveryShape) {
    for (ScreenSize shape : kShapes)
        for (int column : kLongestColumns) {
            HeadlessGame game(shape);
            startMenu(game, column);
            for (const char* name : kPanels) {
                const GameObject& panel = showPanel(game, name);
                const std::string where = shapeName(shape) + ", column " + std::to_string(column) + ", " + name;
                const std::vector<ScreenRect> drawn = everythingDrawn(game);
                std::vector<ScreenRect> surround;
                for (const ScreenRect& r : drawn)
                    if (r.object.starts_with(kSurroundPrefix)) surround.push_back(r);
                for (const ScreenRect& r : drawn) {
                    const GameObject* owner = panelOf(r, game);
                    if (owner == &panel) {
                        // The backdrop reaches past the screen on purpose.
                        if (r.object != panel.name() + " Backdrop") {
                            EXPECT_TRUE(r.inside(shape)) << where << ": " << describe(r);
                        }
                    } else if (owner && r.onScreen(shape)) {
                        // A neighbour's part on screen lies under the backdrop drawn around the panel.
                        const ScreenRect seen = clipped(r, shape);
                        const bool hidden = std::any_of(surround.begin(), surround.end(),
                                                        [&](const ScreenRect& s) { return seen.within(s); });
                        EXPECT_TRUE(hidden) << where << ": a neighbour shows, " << describe(r);
                    }
                }
                if (column == kLongestColumns[0] && (std::string(name) == "MainPanel" || std::string(name) == "SettingsPanel"))
                    game.capture("menu-layout-" + shapeName(shape) + "-" + name + ".png");
            }
        }
}

void setInventory(HeadlessGame& game) {
    game.settings.setString("EkwipunekWMenuT", "Przedmiot5*Przedmiot9*Przedmiot13*Przedmiot21*Przedmiot30*"
                                               "Przedmiot40*Przedmiot48*Przedmiot1*Przedmiot2*Przedmiot3*");
    game.settings.setString("IlosciPrzedmiotowWEkwipunkuWMenuT", "3*1*2*1*1*1*4*1*1*1*");
}

void toggleInventory(HeadlessGame& game) {
    GameObject& menu = game.object(std::string(zorvik::menu::kControllerObject));
    game.engine().scene().sendMessage(menu, "OtworzZamknijPrzedmioty");
    game.frames(30);
}

// What of the inventory's pictures and counts, or of a panel's controls, leaves the screen.
std::vector<std::string> offScreen(HeadlessGame& game, const GameObject* panel) {
    std::vector<std::string> out;
    const ScreenSize shape = game.platform.screenSize();
    for (const ScreenRect& r : everythingDrawn(game)) {
        const bool picture = r.object.ends_with("(Clone)") || r.object.ends_with("(Clone)ILOSC");
        const bool control = panel && under(r.owner, *panel) && r.object != panel->name() + " Backdrop";
        if ((picture || control) && !r.inside(shape)) out.push_back(describe(r));
    }
    return out;
}

// A phone turned before the inventory opens, or while it is open: the grid opens for the new
// shape, and closing it leaves the shop seen whole.
TEST(MenuLayout, TheInventoryFollowsAScreenTurnedBeforeOrWhileItIsOpen) {
    for (bool whileOpen : {false, true}) {
        const std::string when = whileOpen ? "turned while open" : "turned before opening";
        HeadlessGame game({1280, 720});
        setInventory(game);
        startMenu(game, 1);
        toggleInventory(game);
        if (!whileOpen) toggleInventory(game);
        game.platform.resize({720, 1280});
        game.frames(2);
        if (!whileOpen) toggleInventory(game);
        for (const std::string& off : offScreen(game, nullptr)) ADD_FAILURE() << when << ": " << off;
        toggleInventory(game);
        for (const std::string& off : offScreen(game, &anyObject(game, "ShopPanel")))
            ADD_FAILURE() << when << ", the shop: " << off;
    }
}

// With its pictures out, the inventory's view is wider than a panel; its backdrop goes on to the
// screen's edges, and every picture and count is on screen.
TEST(MenuLayout, TheOpenInventoryFillsTheScreenOnEveryShape) {
    for (ScreenSize shape : kShapes) {
        HeadlessGame game(shape);
        setInventory(game);
        startMenu(game, 1);
        toggleInventory(game);
        const std::string where = shapeName(shape);
        int pictures = 0;
        for (const ScreenRect& r : everythingDrawn(game)) pictures += r.object.ends_with("(Clone)");
        EXPECT_EQ(pictures, 10) << where;
        for (const std::string& off : offScreen(game, nullptr)) ADD_FAILURE() << where << ": " << off;
        const platform_testing::Picture shot(game.capture("menu-inventory-" + where + ".png"));
        ASSERT_TRUE(shot.loaded());
        int bareRows = 0;
        for (int y = 0; y < shape.height; ++y) bareRows += shot.at(shape.width / 2, y) == kBare;
        EXPECT_EQ(bareRows, 0) << where << ": bands of the camera's colour";
    }
}

// The panel's backdrop as drawn, the one the camera is centred on.
ScreenRect centredBackdrop(HeadlessGame& game) {
    const ScreenSize s = game.platform.screenSize();
    std::optional<ScreenRect> best;
    auto off = [&](const ScreenRect& r) {
        return std::abs((r.left + r.right - float(s.width)) / 2) + std::abs((r.bottom + r.top - float(s.height)) / 2);
    };
    for (const ScreenRect& r : game.drawnRects())
        if (r.object.ends_with(" Backdrop") && panelOf(r, game) && (!best || off(r) < off(*best))) best = r;
    if (!best) throw std::runtime_error("no panel backdrop drawn");
    return *best;
}

int channelGap(platform_testing::Rgba a, platform_testing::Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Rows of the frame above and below the backdrop that are not the backdrop's own edge colour at
// that column (the sky's top row above, the field's bottom row below); mirrored copies go on
// beside it, so a column past its side takes the mirrored column's colour.
std::vector<std::string> unlikeTheEdges(const platform_testing::Picture& shot, const ScreenRect& backdrop) {
    constexpr int kInside = 4;       // pixels inside the edge the colour is taken from
    constexpr int kLike = 28;        // per channel; the sky's gradient over the stretched rows is less
    constexpr int kColumns = 9, kRows = 6;
    const float width = backdrop.right - backdrop.left;
    auto folded = [&](float x) {
        const float phase = std::fmod(std::fmod(x - backdrop.left, 2 * width) + 2 * width, 2 * width);
        return int(backdrop.left + (phase < width ? phase : 2 * width - phase));
    };
    const int h = shot.height(), w = shot.width();
    const int top = h - int(std::lround(backdrop.top)), bottom = h - int(std::lround(backdrop.bottom));
    std::vector<std::string> out;
    auto check = [&](int from, int to, int reference, const char* where) {
        if (to - from < 4) return;
        for (int i = 0; i < kRows; ++i) {
            const int y = from + (to - from - 1) * i / (kRows - 1);
            for (int j = 0; j < kColumns; ++j) {
                const int x = (w - 1) * j / (kColumns - 1);
                const int edgeX = std::clamp(folded(float(x)), 0, w - 1);
                const platform_testing::Rgba seen = shot.at(x, y), edge = shot.at(edgeX, reference);
                if (channelGap(seen, edge) > kLike)
                    out.push_back(std::string(where) + " at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                                  std::to_string(seen.r) + "/" + std::to_string(seen.g) + "/" + std::to_string(seen.b) +
                                  " against the edge's " + std::to_string(edge.r) + "/" + std::to_string(edge.g) + "/" +
                                  std::to_string(edge.b));
            }
        }
    };
    check(0, std::min(top, h), std::clamp(top + kInside, 0, h - 1), "above");
    check(std::max(bottom, 0), h, std::clamp(bottom - 1 - kInside, 0, h - 1), "below");
    return out;
}

// A view taller than the backdrop shows the sky going on above it and the field below, never the
// landscape upside down: the main panel, the settings and the open inventory, the widest view.
TEST(MenuLayout, TheBackdropGoesOnAsSkyAboveAndFieldBelow) {
    for (ScreenSize shape : kShapes) {
        HeadlessGame game(shape);
        setInventory(game);
        startMenu(game, 1);
        for (const char* view : {"MainPanel", "SettingsPanel", "inventory"}) {
            if (std::string(view) == "inventory") {
                showPanel(game, "ShopPanel");
                toggleInventory(game);
            } else {
                showPanel(game, view);
            }
            const std::string where = shapeName(shape) + ", " + view;
            const ScreenRect backdrop = centredBackdrop(game);
            const platform_testing::Picture shot(game.capture("menu-surround-" + shapeName(shape) + "-" + view + ".png"));
            ASSERT_TRUE(shot.loaded()) << where;
            for (const std::string& unlike : unlikeTheEdges(shot, backdrop)) ADD_FAILURE() << where << ": " << unlike;
            // Nowhere, corners and sides included, the camera's bare colour.
            constexpr int kStep = 7;
            int bare = 0;
            for (int y = 0; y < shot.height(); y += kStep)
                for (int x = 0; x < shot.width(); x += kStep) bare += shot.at(x, y) == kBare;
            EXPECT_EQ(bare, 0) << where << ": pixels of the camera's colour";
        }
    }
}

TEST(MenuLayout, PanelTitlesStayClearOfTheAdBanner) {
    for (ScreenSize shape : kShapes)
        for (int column : kLongestColumns) {
            HeadlessGame game(shape);
            game.settings.setInt(zorvik::kWybranyJezyk, column);
            game.start(zorvik::kBootScene);
            for (int i = 0; i < 600 && zorvik::ObslugaReklam::coveredTop() <= 0; ++i) game.frames(1);
            ASSERT_GT(zorvik::ObslugaReklam::coveredTop(), 0) << "no banner came";
            ASSERT_EQ(game.engine().scene().name(), zorvik::kMenuScene);
            game.frames(1);
            const engine::OverlayRect b = engine::adOverlayLayout(shape, {320, 50}).banner;
            const ScreenRect banner{"banner", b.x, b.y, b.x + b.width, b.y + b.height};
            for (const char* name : kPanels) {
                const GameObject& panel = showPanel(game, name);
                for (const ScreenRect& r : game.drawnTextRects())
                    if (under(r.owner, panel)) {
                        EXPECT_FALSE(r.overlaps(banner)) << shapeName(shape) << ", column " << column << ", " << name
                                                         << ": under the banner, " << describe(r);
                    }
            }
            // Hidden again, the banner gives its room back where it took some: on the wide and the
            // small screen, whose zoom the banner decides.
            const float withBanner = engine::Camera::main(game.engine().scene())->size;
            GameObject* ads = game.engine().scene().find(std::string(zorvik::ads::kAdsObject));
            ASSERT_NE(ads, nullptr);
            game.engine().scene().sendMessage(*ads, std::string(zorvik::ads::kSetBannerVisibility), false);
            game.frames(2);
            EXPECT_EQ(zorvik::ObslugaReklam::coveredTop(), 0);
            if (shape == ScreenSize{1280, 720} || shape == ScreenSize{400, 300}) {
                EXPECT_LT(engine::Camera::main(game.engine().scene())->size, withBanner) << shapeName(shape);
            }
        }
}

}  // namespace
}  // namespace scenetest

// The round as a player sees it, from drawn frames: the minimap's marks, the field's edge.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "game/ads/ObslugaReklam.hpp"
#include "game/movement/ScreenRegions.hpp"
#include "game/scenes/Poziom1Values.hpp"
#include "game/shared/SceneNames.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"
#include "tests/game/scenes/HeadlessGame.hpp"

namespace scenetest {
namespace {

using platform_testing::Picture;
using platform_testing::Rgba;

const engine::ScreenSize kShapes[] = {{1280, 720}, {1024, 768}, {720, 1280}, {1080, 2400}, {400, 300}};

std::string shapeName(engine::ScreenSize s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// Pixels of the rectangle (screen pixels from the bottom-left) that differ between two frames.
int changedPixels(const Picture& a, const Picture& b, const ScreenRect& r) {
    int changed = 0;
    const int h = a.height();
    for (int y = std::max(0, int(r.bottom)); y < std::min(h, int(r.top)); ++y)
        for (int x = std::max(0, int(r.left)); x < std::min(a.width(), int(r.right)); ++x)
            changed += a.at(x, h - 1 - y) == b.at(x, h - 1 - y) ? 0 : 1;
    return changed;
}

std::vector<ScreenRect> drawnNamed(HeadlessGame& game, const std::string& name) {
    std::vector<ScreenRect> found;
    for (const ScreenRect& r : game.drawnRects())
        if (r.object == name) found.push_back(r);
    return found;
}

// A saved round with two holes far apart on the field, the minimap switched on.
void startRoundWithHoles(HeadlessGame& game) {
    game.settings.setString("POWITANIE", "T");
    game.settings.setString("Minimapka", "ON");
    game.settings.setString("wczytaj", "T");
    game.settings.setInt("OstatnioUstawionyCzasTrwaniaRundy", 5);
    game.settings.setString("WykopaneZiemieXT", "300*-200*");
    game.settings.setString("WykopaneZiemieYT", "300*-250*");
    game.settings.setString("PozycjeWykopaneXT", "300*-200*");
    game.settings.setString("PozycjeWykopaneYT", "300*-250*");
    game.settings.setString("DaneFloatT", "200*0*");
    game.start(zorvik::kRoundScene);
    game.frames(3);
}

TEST(RoundDrawn, TheMinimapShowsThePlayersMarkAndEveryHolesMarkOnEveryShape) {
    for (engine::ScreenSize shape : kShapes) {
        SCOPED_TRACE(shapeName(shape));
        HeadlessGame game(shape);
        startRoundWithHoles(game);
        std::vector<ScreenRect> frame = drawnNamed(game, "Minimapka Frame");
        ASSERT_EQ(frame.size(), 1u) << "the minimap is drawn";
        EXPECT_TRUE(frame[0].inside(shape));
        std::vector<ScreenRect> marks = drawnNamed(game, "JaNaMinimapce");
        std::vector<ScreenRect> holes = drawnNamed(game, "ZnaczekWykopanegoPrzedmiotu(Clone)");
        ASSERT_EQ(marks.size(), 1u) << "the player's mark is drawn";
        ASSERT_EQ(holes.size(), 2u) << "every hole's mark is drawn";
        marks.insert(marks.end(), holes.begin(), holes.end());
        const Picture with(game.capture("round-minimap-" + shapeName(shape) + ".png"));
        ASSERT_TRUE(with.loaded());
        // The marks hidden, each leaves the map changed where it lay: it was seen, inside the map.
        engine::GameObject* me = game.engine().scene().find("JaNaMinimapce");
        engine::GameObject* holeMarks = game.engine().scene().find("ZnaczkiWykopanychPrzedmiotow");
        me->setActive(false);
        holeMarks->setActive(false);
        const Picture without(game.capture("round-minimap-" + shapeName(shape) + "-unmarked.png"));
        for (const ScreenRect& mark : marks) {
            SCOPED_TRACE(describe(mark));
            EXPECT_TRUE(mark.within(frame[0]));
            EXPECT_GT(mark.right - mark.left, 4.0f) << "big enough to see";
            EXPECT_GT(changedPixels(with, without, mark), int((mark.right - mark.left) * (mark.top - mark.bottom) / 8));
        }
    }
}

// A fresh five-minute round, its tutorial seen before.
void startFreshRound(HeadlessGame& game) {
    game.settings.setString("POWITANIE", "T");
    game.settings.setInt("CzasTrwania", 5);
    game.start(zorvik::kRoundScene);
}

double meanBrightness(const Picture& p, int x0, int x1, int yFromBottom0, int yFromBottom1) {
    double sum = 0;
    int n = 0;
    for (int y = yFromBottom0; y < yFromBottom1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgba c = p.at(x, p.height() - 1 - y);
            sum += c.r + c.g + c.b;
            ++n;
        }
    return n ? sum / n : 0;
}

TEST(RoundDrawn, WhereTheWalkStopsTheFieldsEdgeIsSeen) {
    HeadlessGame game({1280, 720});
    startFreshRound(game);
    game.frames(2);
    engine::GameObject& detector = game.object("Zorvik STEROWANIE");
    // The top third walks forward, up the field, until the walk stops.
    game.platform.pointerDown(1, 640, 650);
    float last = -1000;
    for (int i = 0; i < 6000 && detector.transform().position().y != last; i += 30) {
        last = detector.transform().position().y;
        game.frames(30);
    }
    ASSERT_EQ(detector.transform().position().y, float(zorvik::poziom1::kWalkTop));
    game.platform.pointerUp(1, 640, 650);
    game.frames(2);
    const Picture shot(game.capture("round-field-edge.png"));
    ASSERT_TRUE(shot.loaded());
    engine::Camera* camera = engine::Camera::main(game.engine().scene());
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 at = detector.transform().position();
    const int edge = int(camera->worldToScreen({at.x, at.y, 0}, {1280, 720}).y);
    // Left of the detector, clear of the controls: beyond the edge the ground is far darker.
    const double inside = meanBrightness(shot, 300, 560, edge - 60, edge - 4);
    const double beyond = meanBrightness(shot, 300, 560, edge + 4, edge + 60);
    EXPECT_LT(beyond, inside * 0.6) << "inside " << inside << ", beyond " << beyond;
}

std::vector<ScreenRect> textsNamed(HeadlessGame& game, const std::string& name) {
    std::vector<ScreenRect> found;
    for (const ScreenRect& r : game.drawnTextRects())
        if (r.object == name) found.push_back(r);
    return found;
}

// A saved round of `kinds` kinds found, with `seconds` left.
void startRoundWithFinds(HeadlessGame& game, int kinds, int seconds) {
    std::string names, counts;
    for (int k = 1; k <= kinds; ++k) {
        names += "Przedmiot" + std::to_string(k) + "*";
        counts += "1*";
    }
    game.settings.setString("POWITANIE", "T");
    game.settings.setString("wczytaj", "T");
    game.settings.setInt("OstatnioUstawionyCzasTrwaniaRundy", 5);
    game.settings.setString("EkwipunekT", names);
    game.settings.setString("IlosciPrzedmiotowWEkwipunkuT", counts);
    game.settings.setString("DaneFloatT", std::to_string(seconds) + "*0*");
    game.start(zorvik::kRoundScene);
    game.frames(3);
}

std::vector<ScreenRect> findPictures(HeadlessGame& game) {
    std::vector<ScreenRect> pictures;
    for (const ScreenRect& r : game.drawnRects())
        if (r.owner && r.owner->tag() == "EKWIPUNEK") pictures.push_back(r);
    return pictures;
}

void expectPicturesSeen(HeadlessGame& game, const std::string& shot, const std::vector<ScreenRect>& pictures) {
    const engine::ScreenSize screen = game.platform.screenSize();
    for (const ScreenRect& p : pictures) EXPECT_TRUE(p.inside(screen)) << describe(p);
    // Each picture is seen: hidden, it leaves the frame changed where it was.
    const Picture with(game.capture(shot + ".png"));
    std::vector<engine::GameObject*> shown = game.engine().scene().findAllWithTag("EKWIPUNEK");
    for (engine::GameObject* o : shown) o->setActive(false);
    const Picture without(game.capture(shot + "-hidden.png"));
    for (engine::GameObject* o : shown) o->setActive(true);
    for (const ScreenRect& p : pictures)
        EXPECT_GT(changedPixels(with, without, p), int((p.right - p.left) * (p.top - p.bottom) / 6)) << describe(p);
}

// 16:9 keeps the grid where it always was; a phone held upright gets it laid out to its view.
TEST(RoundDrawn, ThePauseAndEndScreensShowEveryFindOnEveryShape) {
    const engine::ScreenSize shapes[] = {{1280, 720}, {1024, 768}, {720, 1280}, {1080, 2400}};
    for (engine::ScreenSize shape : shapes) {
        SCOPED_TRACE(shapeName(shape));
        HeadlessGame game(shape);
        startRoundWithFinds(game, 24, 3);
        // The pause screen through its control, as a finger opens it.
        const std::vector<ScreenRect> control = drawnNamed(game, "Ekwipunek / Pauza");
        ASSERT_FALSE(control.empty());
        const engine::Vector2 at{(control[0].left + control[0].right) / 2, (control[0].bottom + control[0].top) / 2};
        game.platform.pointerDown(0, at.x, at.y);
        game.frames(1);
        game.platform.pointerUp(0, at.x, at.y);
        game.frames(60);
        ASSERT_EQ(game.object("Lopata").transform().position().z, 10.0f) << "the pause screen is up";
        std::vector<ScreenRect> pictures = findPictures(game);
        EXPECT_EQ(pictures.size(), 24u);
        EXPECT_EQ(textsNamed(game, "Pauza(Text)(Clone)").size(), 1u);
        expectPicturesSeen(game, "round-pause-" + shapeName(shape), pictures);
        if (shape.width * 9 == shape.height * 16) {
            const engine::Vector3 first = game.engine().scene().findAllWithTag("EKWIPUNEK").front()->transform().position();
            const engine::Vector3 camera = game.object("Main Camera").transform().position();
            EXPECT_NEAR(first.x - camera.x, -9.45f, 1e-3f);
            EXPECT_NEAR(first.y - camera.y, 3.3f, 1e-3f);
        }
        // Closed again, the round's three seconds run out: the end screen with its control.
        game.platform.pointerDown(0, at.x, at.y);
        game.frames(1);
        game.platform.pointerUp(0, at.x, at.y);
        game.frames(60 + 4 * 60);
        ASSERT_EQ(game.object("Lopata").transform().position().z, 13.0f) << "the end screen is up";
        std::vector<ScreenRect> caption = textsNamed(game, "KoniecGry(Text)(Clone)");
        std::vector<ScreenRect> finish = drawnNamed(game, "PrzyciskKoniecGry(Clone)");
        ASSERT_EQ(caption.size(), 1u);
        ASSERT_FALSE(finish.empty());
        for (const ScreenRect& f : finish) {
            EXPECT_TRUE(f.inside(shape)) << describe(f);
            EXPECT_FALSE(f.overlaps(caption[0])) << describe(f) << " over " << describe(caption[0]);
        }
        expectPicturesSeen(game, "round-end-" + shapeName(shape), findPictures(game));
    }
}

// What the frame draws over the banner's band at the top centre: backdrops that fill the view (the
// ground, the veils) lie under a phone's banner as under any view, and are left out.
std::vector<std::string> underTheBanner(HeadlessGame& game, engine::ScreenSize shape, float bannerHeight) {
    const float w = float(shape.width), h = float(shape.height);
    const float bw = std::min(320.0f, w), bh = bannerHeight;
    const ScreenRect band{"banner", (w - bw) / 2, h - bh, (w + bw) / 2, h};
    std::vector<std::string> under;
    std::vector<ScreenRect> drawn = game.drawnRects();
    for (const ScreenRect& r : game.drawnTextRects()) drawn.push_back(r);
    for (const ScreenRect& r : drawn)
        if ((r.right - r.left) * (r.top - r.bottom) < 0.4f * w * h && r.overlaps(band)) under.push_back(describe(r));
    return under;
}

TEST(RoundDrawn, NothingOfTheRoundOrTheTutorialLiesUnderTheBanner) {
    for (engine::ScreenSize shape : {engine::ScreenSize{1280, 720}, engine::ScreenSize{720, 1280}, engine::ScreenSize{400, 300}}) {
        SCOPED_TRACE(shapeName(shape));
        HeadlessGame game(shape);
        game.start(zorvik::kFirstScene);
        game.frames(4 * 60);
        const float banner = zorvik::ObslugaReklam::coveredTop();
        ASSERT_GT(banner, 0) << "the banner shows in the menu";
        game.settings.setInt("CzasTrwania", 1);
        game.settings.setString("wczytaj", "N");
        game.settings.setString("Minimapka", "ON");
        game.engine().loadScene(zorvik::kRoundScene);
        // The welcome, the move hint with its marks over the regions, the round's end.
        for (int seconds : {1, 3, 60}) {
            game.frames(seconds * 60);
            SCOPED_TRACE("at " + std::to_string(seconds) + " s more");
            ASSERT_EQ(zorvik::ObslugaReklam::coveredTop(), banner);
            for (const std::string& r : underTheBanner(game, shape, banner)) ADD_FAILURE() << r << " lies under the banner";
        }
        EXPECT_EQ(game.object("Lopata").transform().position().z, 13.0f) << "the end screen is up";
        game.capture("round-banner-" + shapeName(shape) + ".png");
    }
}

// The exit question is asked over the round: around its panel the field is seen, dimmed.
TEST(RoundDrawn, TheExitQuestionHasTheRoundBehindIt) {
    HeadlessGame game({1280, 720});
    startFreshRound(game);
    game.frames(3);
    const Picture field(game.capture("round-before-exit-question.png"));
    game.platform.backKey();
    game.frames(2);
    ASSERT_EQ(game.object("Lopata").transform().position().z, 12.0f);
    const Picture asked(game.capture("round-exit-question.png"));
    ASSERT_TRUE(field.loaded() && asked.loaded());
    // Left of the panel: the same ground, darker, and as varied as before.
    std::set<int> colours;
    for (int y = 200; y < 520; y += 4)
        for (int x = 240; x < 400; x += 4) {
            const Rgba p = asked.at(x, y);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 300u) << "the field's ground, not a flat void";
    const double before = meanBrightness(field, 240, 400, 200, 520), after = meanBrightness(asked, 240, 400, 200, 520);
    EXPECT_LT(after, before * 0.8);
    EXPECT_GT(after, before * 0.2);
}

// Every part of the search pad a finger can press lies in the search area, so a finger on its edge
// swings the detector as one on its middle does.
TEST(RoundDrawn, TheWholeSearchPadSwingsOnEveryShape) {
    for (engine::ScreenSize shape : kShapes) {
        SCOPED_TRACE(shapeName(shape));
        HeadlessGame game(shape);
        startFreshRound(game);
        game.frames(3);
        std::vector<ScreenRect> pad = drawnNamed(game, "SearchPad");
        ASSERT_EQ(pad.size(), 1u);
        const zorvik::ScreenRegions regions{shape.width, shape.height};
        for (engine::Vector2 corner : {engine::Vector2{pad[0].left + 1, pad[0].bottom + 1}, engine::Vector2{pad[0].left + 1, pad[0].top - 1},
                                       engine::Vector2{pad[0].right - 1, pad[0].bottom + 1}, engine::Vector2{pad[0].right - 1, pad[0].top - 1}})
            EXPECT_TRUE(regions.searchArea(corner)) << describe(pad[0]);
        // A finger held just inside the pad's left edge, halfway up.
        const engine::Transform& arm = game.object("DetectorArm").transform();
        const engine::Quaternion still = arm.localRotation();
        const engine::Vector2 edge{pad[0].left + 2, (pad[0].bottom + pad[0].top) / 2};
        game.platform.pointerDown(0, edge.x, edge.y);
        game.frames(10);
        EXPECT_NE(arm.localRotation(), still) << "the detector swings";
        game.platform.pointerUp(0, edge.x, edge.y);
        game.frames(1);
    }
}

}  // namespace
}  // namespace scenetest

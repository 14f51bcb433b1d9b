#include "game/scenes/MenuScene.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/EdgeStretchRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/runtime/UiFocus.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/ads/ObslugaReklam.hpp"
#include "game/effects/CanvasS.hpp"
#include "game/effects/MoneyFeedback.hpp"
#include "game/languages/PrzetwornikPolecen.hpp"
#include "game/menu/MenuBackKey.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/movement/DopasujKamereDoEkranu.hpp"
#include "game/online/LadowanieDanychZBazyDanych.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/scenes/menu/MenuPanels.hpp"
#include "game/scenes/menu/MenuRows.hpp"
#include "game/scenes/menu/MenuValues.hpp"
#include "game/scenes/menu/MenuWidgets.hpp"
#include "game/scenes/menu/SupportWiring.hpp"
#include "game/shared/MenuPlaces.hpp"
#include "game/support/SupportNames.hpp"

namespace zorvik {

namespace {

using engine::GameObject;
using engine::Scene;

using menu::kCameraDepth;
constexpr float kCameraSize = 5;
// In front of every panel's widgets and notices, which lie at depth -1 and beyond.
constexpr float kSurroundDepth = -15;
// The surround reaches this far over the panel's backdrop, so that no row of pixels is left
// between them; being mirrored, the overlap shows the backdrop's own edge.
constexpr float kSeamOverlap = 0.03f;
// The backdrop's rows stretched above and below it, a few rows of its height: the sky's plain top,
// clear of the clouds' glow, and the field's bottom, its furrows going on as faint stripes.
constexpr float kStretchedBand = 0.005f;

void setValues(Przycisk2& menu, engine::Resources& r) {
    namespace v = menuvalues;
    menu.AktualnaWersja = v::kVersion;
    menu.wlaczReklamyWideo = v::kVideos;
    menu.WymaganyCzas = v::kFullChargeSeconds;
    menu.Kup1MaxLVL = v::kDetectionMax;
    menu.Kup2MaxLVL = v::kSpeedMax;
    menu.Kup3MaxLVL = v::kChargeMax;
    menu.CenaStartowa1 = v::kDetectionBase;
    menu.CenaStartowa2 = v::kSpeedBase;
    menu.CenaStartowa3 = v::kChargeBase;
    menu.audioBrakPieniedzy = r.clip("BrakPieniedzy");
    menu.audioMaxLVL = r.clip("MaxLVL");
    menu.audioZakupionoWykrywacz = r.clip("ZakupionoWykrywacz");
    menu.IleJezykow = v::kCycledLanguages;
    menu.dataPrimaAprillis = v::kAprilFoolDay;
    menu.nagrodaVideo = v::kVideoReward;
    menu.CenyStartoweW.assign(v::kDetectorPrices.begin(), v::kDetectorPrices.end());
    menu.NapisIloscPrzedmiotu = r.templateObject("NapisIloscPrzedmiotu");
    menu.szansaNaMojaReklameImWyzszyNrTymMniejszaSzansaA2toZeroSzans = v::kHouseAdvertChance;
}

GameObject& buildCamera(Scene& scene) {
    GameObject& camera = scene.createObject(std::string(menu::kCameraObject));
    camera.transform().setPosition({0, 0, kCameraDepth});
    auto& c = camera.addComponent<engine::Camera>();
    c.size = kCameraSize;
    c.background = {0.12f, 0.16f, 0.1f, 1};
    auto& fit = camera.addComponent<DopasujKamereDoEkranu>();
    // The whole panel on every shape, and its titles below the ad banner while one shows.
    fit.keepInView = menuscene::kPanelLayoutHalf;
    fit.coveredTop = &ObslugaReklam::coveredTop;
    return camera;
}

// Around the panel in view, on the camera, in front of everything: a view taller or wider than a
// panel (a phone held upright, the inventory's wider view) shows the backdrop going on, never the
// neighbouring panels. To the sides it goes on mirrored, edge to edge; above, the sky's top rows
// and below, the field's bottom rows stretch out to the view's edge over each of the three.
void buildSurround(Scene& scene, engine::Resources& r, GameObject& camera) {
    const engine::Sprite* picture = r.sprite("MenuBackground");
    if (!picture || picture->size.x <= 0 || picture->size.y <= 0) return;
    const engine::Vector2 tile = menuscene::kBackdrop;
    int n = 0;
    auto piece = [&](int column, float y) -> GameObject& {
        GameObject& p = scene.createObject("Panel Surround " + std::to_string(++n), &camera);
        p.transform().setLocalPosition({float(column) * (tile.x - kSeamOverlap), y, kSurroundDepth - kCameraDepth});
        p.transform().setLocalScale({tile.x / picture->size.x, tile.y / picture->size.y, 1});
        return p;
    };
    for (int column = -1; column <= 1; ++column) {
        if (column != 0) {
            auto& side = piece(column, 0).addComponent<engine::SpriteRenderer>();
            side.sprite = picture;
            side.flipX = true;
        }
        for (auto edge : {engine::EdgeStretchRenderer::Edge::Top, engine::EdgeStretchRenderer::Edge::Bottom}) {
            const float inward = edge == engine::EdgeStretchRenderer::Edge::Top ? -kSeamOverlap : kSeamOverlap;
            auto& stretch = piece(column, inward).addComponent<engine::EdgeStretchRenderer>();
            stretch.sprite = picture;
            stretch.flipX = column != 0;
            stretch.edge = edge;
            stretch.band = kStretchedBand;
        }
    }
}

void buildMoneyFeedback(Scene& scene, engine::Resources& r, const Przycisk2& menu) {
    GameObject& o = scene.createObject(std::string(moneyfeedback::kObject));
    o.addComponent<engine::AudioSource>();
    auto& feedback = o.addComponent<MoneyFeedback>();
    feedback.labels = {menu.Pieniadze, menu.Pieniadze2, menu.Pieniadze3};
    feedback.gainSound = r.clip("Sale");
}

GameObject& buildOverlayCanvas(Scene& scene, engine::Resources& r) {
    GameObject& canvas = scene.createObject(std::string(menu::kCanvasSObject));
    canvas.addComponent<engine::Canvas>().mode = engine::Canvas::Mode::World;
    auto& overlays = canvas.addComponent<CanvasS>();
    overlays.InfoOWideoBlad = r.templateObject("InfoOWideoBlad");
    overlays.InfoOBledzieOkienkaBlad = r.templateObject("InfoOBledzieOkienkaBlad");
    return canvas;
}

// A notice over the panels' controls on a dark backdrop, both invisible until the overlay fades
// them in.
void notice(engine::ObjectTemplate& t, engine::Resources& r, int row) {
    engine::GameObject& root = t.root();
    root.transform().setLocalPosition({0, 0, -1});
    engine::GameObject& backdrop = t.createChild("Backdrop");
    backdrop.transform().setLocalPosition({0, 0, 0.01f});
    auto& picture = backdrop.addComponent<engine::UiImage>();
    picture.sprite = r.sprite("Panel");
    picture.color = {0.16f, 0.12f, 0.08f, 0};
    picture.width = 13;
    picture.height = 2.4f;
    picture.overlay = true;
    auto& text = root.addComponent<engine::UiText>();
    text.overlay = true;
    text.width = 12;
    text.height = 2;
    text.fontSize = 0.45f;
    text.color = {1, 0.9f, 0.5f, 0};
    text.alignment = engine::TextAlign::Center;
    text.verticalAlignment = engine::VerticalAlign::Middle;
    addLanguageRow(root, row);
}

}  // namespace

void registerMenuTemplates(engine::Engine& engine) {
    engine::Resources& r = engine.resources();
    r.registerTemplate("InfoOWideoBlad", [&r](engine::ObjectTemplate& t) { notice(t, r, menurows::kVideoMissing); });
    r.registerTemplate("InfoOBledzieOkienkaBlad",
                       [&r](engine::ObjectTemplate& t) { notice(t, r, menurows::kConsentFailed); });
}

void buildMenuScene(Scene& scene) {
    engine::Resources& r = scene.engine().resources();
    GameObject& camera = buildCamera(scene);
    buildSurround(scene, r, camera);
    GameObject& canvasS = buildOverlayCanvas(scene, r);
    GameObject& controller = scene.createObject(std::string(menu::kControllerObject));
    auto& menu = controller.addComponent<Przycisk2>();
    setValues(menu, r);
    menu.kamera = camera;
    menu.CanvasS = canvasS;
    controller.addComponent<PrzetwornikPolecen>();
    auto& scores = controller.addComponent<LadowanieDanychZBazyDanych>();
    controller.addComponent<engine::AudioSource>();
    controller.addComponent<MenuBackKey>();
    controller.addComponent<engine::UiFocus>();
    GameObject& support = scene.createObject(std::string(support::kSupportObject));
    menuscene::MenuBuild b{scene, r, controller, support};
    menuscene::buildMainPanel(b, menu);
    menuscene::buildSettingsPanel(b, menu);
    menuscene::buildShopPanel(b, menu);
    menuscene::buildDetectorsPanel(b, menu);
    menuscene::buildInventoryPanels(b, menu);
    menuscene::buildCodesAndSupportPanels(b);
    menuscene::buildScorePanels(b, menu, scores);
    menuscene::buildQuestionPanels(b);
    menuscene::buildLoadingAndShutDown(b, menu);
    menuscene::buildHouseAdvert(b, menu);
    menuscene::attachSupport(scene, support, camera, controller);
    buildMoneyFeedback(scene, r, menu);
    menuscene::buildTurnRequest(scene, controller);
}

}  // namespace zorvik

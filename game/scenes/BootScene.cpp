/*
 * Builds the first screen: a camera, a canvas with backdrop, logo and caption, and the object that
 * carries the ads. The caption does more than show text: it also holds the behaviour given the
 * language row and UruchomGre. The ad object stands outside the canvas, with its units copied from
 * the build settings.
 */
#include "game/scenes/BootScene.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/core/EngineContext.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/ads/AdNames.hpp"
#include "game/ads/ObslugaReklam.hpp"
#include "game/ads/ZdarzeniaReklam.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/languages/LanguageNames.hpp"
#include "game/languages/ObslugaJezykow.hpp"
#include "game/languages/UruchomGre.hpp"

namespace zorvik {
namespace {

// The "Loading" row of the language table.
constexpr int kLoadingRow = 24;

}  // namespace

// Makes a new object on every call without looking for an earlier one; sorting out copies is left
// to ObslugaReklam.
void addAdObject(engine::Scene& s) {
    const BuildSettings& config = buildSettings();
    engine::GameObject& object = s.createObject(std::string(ads::kAdsObject));
    // First, so that a copy switches its object off before the event behaviour subscribes.
    auto& ads = object.addComponent<ObslugaReklam>();
    ads.bannerUnits = {config.bannerAdUnit};
    ads.interstitialUnits = {config.interstitialAdUnit};
    ads.rewardedVideoUnits = {config.rewardedVideoAdUnit};
    ads.rewardedRichMediaUnits = {config.rewardedRichMediaAdUnit};
    object.addComponent<ZdarzeniaReklam>();
}

void buildBootScene(engine::Scene& s) {
    engine::Resources& resources = s.engine().resources();
    // Read once, while building: every place and size below is a plain number worked out from it.
    // On a 1080 by 1920 screen the logo is 864 by 432, centred at 540, 1190.4.
    engine::ScreenSize screen = s.engine().screenSize();
    float w = float(screen.width), h = float(screen.height);

    engine::GameObject& camera = s.createObject("Main Camera");
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<engine::Camera>().background = {0.12f, 0.16f, 0.1f, 1};

    engine::GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();

    engine::GameObject& background = s.createObject("Backdrop", &canvas);
    background.transform().setLocalPosition({w / 2, h / 2, 0});
    auto& image = background.addComponent<engine::UiImage>();
    image.sprite = resources.sprite("MenuBackground");
    image.width = w;
    image.height = h;

    engine::GameObject& logo = s.createObject("Logo", &canvas);
    logo.transform().setLocalPosition({w / 2, h * 0.62f, 0});
    auto& logoImage = logo.addComponent<engine::UiImage>();
    logoImage.sprite = resources.sprite("Logo");
    logoImage.width = w * 0.8f;
    // Taken from the width, not the height, so the logo's box stays twice as wide as high on every
    // screen shape.
    logoImage.height = w * 0.4f;

    engine::GameObject& text = s.createObject("Loading", &canvas);
    text.setTag(std::string(languages::kTextTag));
    text.transform().setLocalPosition({w / 2, h * 0.3f, 0});
    auto& label = text.addComponent<engine::UiText>();
    label.width = w * 0.9f;
    label.height = h * 0.1f;
    // Half the height of the label's box: 96 in a box of 192 on a screen 1920 high.
    label.fontSize = h / 20;
    label.color = {1, 1, 1, 1};
    label.alignment = engine::TextAlign::Center;
    label.verticalAlignment = engine::VerticalAlign::Middle;
    label.fit = true;
    // The row is set as soon as the behaviour is added, while the scene is still being built.
    text.addComponent<ObslugaJezykow>().Element = kLoadingRow;
    text.addComponent<UruchomGre>();
    addAdObject(s);
}

}  // namespace zorvik

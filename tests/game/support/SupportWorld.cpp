/*
 * Runs the game on a headless platform one frame at a time, so that a test can act as a player and
 * then read scene objects, settings or the disk. The constructor installs the build settings
 * before it registers and starts scenes, and the destructor puts the defaults back because those
 * settings outlive the world. Most helpers find their target through object, which throws on an
 * unknown name. Taps and transfers need frames to take effect: tap steps its own, while a transfer
 * is followed with untilIdle before its results are read.
 */
#include "tests/game/support/SupportWorld.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "app/script/ScreenPoint.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/support/SupportNames.hpp"
#include "tests/support/Vsftpd.hpp"

namespace supporttest {

// std::tm counts months from 0 and years from 1900, so March 2019 becomes tm_mon 2 and tm_year
// 119. The weekday and day of the year stay 0, as nothing here normalises the value.
std::tm at(int day, int month, int year, int hour, int minute, int second) {
    std::tm t{};
    t.tm_mday = day;
    t.tm_mon = month - 1;
    t.tm_year = year - 1900;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

zorvik::BuildSettings settingsFor(const std::string& address) {
    zorvik::BuildSettings s = zorvik::defaultBuildSettings();
    s.ftpAddress = address;
    s.ftpUser = "anonymous";
    s.ftpPassword = "";
    s.ftpCaFile = testing_support::sharedCertificate().certFile();
    s.ftpConnectTimeout = 3;
    s.ftpLowSpeedTime = 5;
    s.ftpTotalTimeout = 20;
    return s;
}

SupportWorld::SupportWorld(const std::string& address, const std::string& scene) {
    zorvik::BuildSettings config = settingsFor(address);
    config.scoreServerAddress = "http://127.0.0.1:9/";
    zorvik::useBuildSettings(config);
    settings.setInt("WybranyJezyk", 1);
    zorvik::registerScenes(engine);
    // An empty scene gives tests somewhere to go that has none of the menu's objects.
    engine.registerScene("Other", [](engine::Scene&) {});
    engine.startWith(scene);
}

SupportWorld::~SupportWorld() { zorvik::useBuildSettings(zorvik::defaultBuildSettings()); }

void SupportWorld::frames(int n) {
    for (int i = 0; i < n; ++i) engine.step();
}

bool SupportWorld::untilIdle(double wallSeconds) {
    // Frames may run far faster than the server answers: the guard is on the wall clock.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // A frame is stepped before the check, so work started by the preceding call gets at least one
    // frame before the state is read.
    while (std::chrono::steady_clock::now() < giveUp) {
        engine.step();
        if (!support().zajete()) return true;
    }
    return false;
}

void SupportWorld::tap(const std::string& name) {
    auto point = zorvik::app::screenPoint(object(name), platform.screenSize());
    auto* p = std::get_if<engine::Vector2>(&point);
    // A failed ASSERT leaves only this function. The calling test records the failure and carries
    // on without the tap.
    ASSERT_TRUE(p) << name;
    platform.pointerDown(0, p->x, p->y);
    // Press and release are given a frame each, so the engine does not receive both in the same
    // step.
    engine.step();
    platform.pointerUp(0, p->x, p->y);
    engine.step();
}

engine::GameObject& SupportWorld::object(const std::string& name) {
    engine::GameObject* o = engine.scene().find(name);
    if (!o) throw std::runtime_error("no active object " + name);
    return *o;
}

zorvik::WyslijPlik& SupportWorld::support() {
    return *object(std::string(zorvik::support::kSupportObject)).getComponent<zorvik::WyslijPlik>();
}

float SupportWorld::cameraY() { return object("Main Camera").transform().position().y; }

std::string SupportWorld::iconSprite() {
    const engine::Sprite* s = object(std::string(zorvik::support::kCodeIcon)).getComponent<engine::UiImage>()->sprite;
    // Sprites are compared by pointer, which relies on resources returning the same object for a
    // name that is already loaded. A sprite outside these three gives a question mark.
    for (const char* name : {"CZEKAM", "ON", "X"})
        if (s == resources.sprite(name)) return name;
    return "?";
}

std::string SupportWorld::text(const std::string& name) { return object(name).getComponent<engine::UiText>()->text; }

std::string SupportWorld::status(const std::string& name) {
    // A hidden line is not found, and that is a normal answer here, so this bypasses object, which
    // would throw.
    engine::GameObject* o = engine.scene().find(name);
    return o ? o->getComponent<engine::UiText>()->text : std::string();
}

void SupportWorld::typeCode(const std::string& code) {
    object(std::string(zorvik::support::kCodeField)).getComponent<engine::UiInputField>()->text = code;
}

void SupportWorld::pressCheck(const std::string& code) {
    // The codes panel is in view when the camera is at -160. Only from another position are the
    // two opening taps made, so repeated checks can follow each other directly.
    if (cameraY() != -160) {
        tap("OpenShop");
        tap("OpenCodes");
    }
    typeCode(code);
    tap("PRZYCISKSPRAWDZKOD");
}

std::unique_ptr<engine::StoredSettings> SupportWorld::storedOnDisk() {
    // A second store over the same file sees only what has been saved, not values that settings
    // still holds in memory.
    return std::make_unique<engine::StoredSettings>(files, "settings.json");
}

}  // namespace supporttest

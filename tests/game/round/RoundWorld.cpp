#include "tests/game/round/RoundWorld.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/shared/Labels.hpp"
#include "game/storage/StoredKeys.hpp"

namespace roundtest {

RoundWorld::RoundWorld(Sounds sounds)
    : platform(sounds),
      resources(platform.render, platform.audioDevice(), sounds == Sounds::Generated ? ZORVIK_ASSET_DIR : "assets") {
    platform.screen = {1280, 720};
    // The chance a fresh run starts from, so a world's finds lie where they do whatever tests
    // ran before it in the same process.
    engine::Random::seed(0);
    // A player who has had the tutorial; the tutorial's own tests delete the key.
    settings.setString(zorvik::kPowitanie, "T");
    zorvik::registerScenes(engine);
}

// Steps no frame, so a test can still move objects or send messages before the first one.
void RoundWorld::load(const std::string& scene) { engine.startWith(scene); }

void RoundWorld::frames(int n) {
    for (int i = 0; i < n; ++i) engine.step();
}

// `settings` was built before the files are copied, so a second store reads them and each entry is
// written into the live one. Keys the earlier world lacks keep their value here, such as the
// tutorial mark set by the constructor. Call it before load().
void RoundWorld::useStoreOf(RoundWorld& earlier) {
    platform.fileSystem.files = earlier.platform.fileSystem.files;
    engine::StoredSettings saved(platform.fileSystem, "settings.json");
    nlohmann::json stored = saved.toJson();
    for (const auto& [key, entry] : stored.items())
        if (entry.at("kind") == "int")
            settings.setInt(key, entry.at("value").get<int>());
        else
            settings.setString(key, entry.at("value").get<std::string>());
}

engine::GameObject& RoundWorld::object(const std::string& name) {
    engine::GameObject* o = scene().find(name);
    if (!o) throw std::runtime_error("no active object " + name);
    return *o;
}

// A missing object gives a text such as "<missing Czas>" instead of throwing, so a failed
// comparison names it.
std::string RoundWorld::text(const std::string& name) {
    engine::GameObject* o = scene().find(name);
    return o ? zorvik::labelOf(o) : "<missing " + name + ">";
}

engine::Vector2 RoundWorld::screenPoint(engine::Vector3 world) {
    return engine::Camera::main(scene())->worldToScreen(world, platform.screen);
}

void RoundWorld::tap(engine::Vector2 pixel) {
    platform.down(0, pixel.x, pixel.y);
    frames(1);
    platform.up(0, pixel.x, pixel.y);
    frames(1);
}

engine::GameObject& RoundWorld::buryUnderHead(int number) {
    engine::GameObject& find = object("Przedmiot" + std::to_string(number) + " (1)");
    engine::Vector3 head = object("Zorvik").transform().position();
    find.transform().setPosition({head.x, head.y, find.transform().position().z});
    // Resting shapes take their place when they go live; moved later, they go live again.
    auto* shape = find.getComponent<engine::Collider>();
    shape->setEnabled(false);
    shape->setEnabled(true);
    return find;
}

void RoundWorld::digFind(int number) {
    engine::GameObject& find = buryUnderHead(number);
    // The head has to detect the find in this frame, before the switch to the shovel.
    frames(1);
    round().PrzelaczLopate();
    bringShovelOver(find.transform().position());
    frames(1);
}

void RoundWorld::bringShovelOver(engine::Vector3 at) {
    // In hand, as a finger holds it: turned a quarter turn less than the upright view, its blade
    // 0.64 above its centre.
    shovel().transform().setEulerAngles({0, 0, -90});
    // The centre goes 0.64 below the point to bring the blade onto it: for y = 10 it stands at
    // 9.36. The z passed is the current mode number.
    shovel().transform().setPosition({at.x, at.y - 0.64f, mode()});
}

void RoundWorld::finishDig() {
    ASSERT_TRUE(framesUntil([&] { return mode() == zorvik::mode::kPassing && round().PokazywanieZajete; }));
    // The show's picture grows first; a tap then dismisses it.
    frames(100);
    // A try that still finds the show running costs three frames: two in tap() and one in
    // framesUntil.
    ASSERT_TRUE(framesUntil(
        [&] {
            if (!round().PokazywanieZajete) return true;
            tap({640, 360});
            return false;
        },
        50));
}

void RoundWorld::walkHeadOver(engine::Vector3 at) {
    engine::Transform& detector = object("Zorvik STEROWANIE").transform();
    // The head's offset from the detector at its present heading. With an offset of 2, 5 and a
    // target of 10, 20 the detector goes to 8, 15.
    engine::Vector3 head = object("Zorvik").transform().position() - detector.position();
    detector.setPosition({at.x - head.x, at.y - head.y, detector.position().z});
}

void RoundWorld::tapControl(const std::string& name) {
    // Overlay controls are placed in pixels, so no camera conversion is needed.
    engine::Vector3 at = object(name).transform().position();
    tap({at.x, at.y});
}

engine::Vector2 RoundWorld::fingerForShovelOver(engine::Vector3 at) {
    // The blade's offset follows the camera's turn, because "up" is meant in the view and not in
    // the world.
    engine::Vector3 up = object("Main Camera").transform().rotation().rotate({0, 0.64f, 0});
    engine::Vector2 pixel = screenPoint(at - up);
    // Takes off the shift from finger to shovel: at height 720 a shovel pixel y of 360 needs the
    // finger at 270.
    return {pixel.x - float(platform.screen.width / 30), pixel.y - float(platform.screen.height / 8)};
}

}  // namespace roundtest

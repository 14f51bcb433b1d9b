#include "tools/walk-table/NewPlayer.hpp"

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "app/GameHost.hpp"
#include "app/script/ScreenPoint.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/effects/TekstGUI.hpp"
#include "game/round/ObslugaPrzedmiotow.hpp"
#include "game/shared/RoundMode.hpp"
#include "game/scenes/Poziom1Values.hpp"
#include "game/scenes/Scenes.hpp"
#include "tests/engine/TempFolder.hpp"

namespace zorvik::walk {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr engine::ScreenSize kScreen{1280, 720};
constexpr double kFrame = 1.0 / 60;
// The fingers, one per screen region; the shovel takes finger 0 alone.
constexpr int kShovelFinger = 0, kForward = 1, kSearch = 2, kTurn = 3;
constexpr float kHeadWidth = 2 * poziom1::kHeadReach;
constexpr float kPi = std::numbers::pi_v<float>;

float headingOf(const engine::GameObject& detector) { return detector.transform().eulerAngles().z; }

// The turn from `from` to `to`, degrees in (-180, 180]; positive turns left.
float turnBetween(float from, float to) {
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return d == -180.0f ? 180.0f : d;
}

// The game in a fresh data folder, with the settings the menu gives a new round.
class Game {
public:
    explicit Game(const RoundPlan& plan)
        : platform_(files_, {kScreen, kFrame, {"English", "walk-table", std::nullopt}}), host_(platform_, settings_, game_, ZORVIK_ASSET_DIR) {
        settings_.setInt("CzasTrwania", plan.minutes);
        settings_.setString("wczytaj", "N");
        settings_.setString("DzwiekWykrywacza", "ON");
        settings_.setString("Minimapka", "ON");
        settings_.setString("JoyStick", "OFF");
        settings_.setString("AutomatyczneSzukanie", "OFF");
        settings_.setInt("Wykrywanie", plan.detectionLevel);
        settings_.setInt("WybranyJezyk", 1);
        if (!plan.tutorial) settings_.setString("POWITANIE", "T");
        engine::Random::seed(plan.seed);
        host_.engine().startWith("POZIOM1");
    }

    engine::GameObject& object(const std::string& name) {
        engine::GameObject* o = host_.engine().scene().find(name);
        if (!o) throw std::runtime_error("no object \"" + name + "\" in the round");
        return *o;
    }
    float mode() { return mode::of(object("Lopata")); }
    bool over() { return mode() == mode::kRoundOver; }

    // One frame, not drawn (nobody sees it), with the fingers as they are.
    void frame() {
        host_.engine().update();
        host_.engine().draw(false);
        countDetections();
    }
    void hold(int finger, Vector2 at) {
        auto [it, added] = down_.try_emplace(finger, at);
        if (added) platform_.pointerDown(finger, at.x, at.y);
        else if (it->second.x != at.x || it->second.y != at.y) platform_.pointerMove(finger, at.x, at.y);
        it->second = at;
    }
    void lift(int finger) {
        auto it = down_.find(finger);
        if (it == down_.end()) return;
        platform_.pointerUp(finger, it->second.x, it->second.y);
        down_.erase(it);
    }
    void liftAll() {
        while (!down_.empty()) lift(down_.begin()->first);
    }
    void tap(Vector2 at) {
        hold(kShovelFinger, at);
        frame();
        lift(kShovelFinger);
        frame();
    }

    Vector2 screenPointOf(const std::string& name) {
        auto p = app::screenPoint(object(name), kScreen);
        if (auto* pixel = std::get_if<Vector2>(&p)) return *pixel;
        throw std::runtime_error(std::get<std::string>(p));
    }
    Vector2 pixelOf(Vector3 world) {
        engine::Camera* camera = engine::Camera::main(host_.engine().scene());
        return camera ? camera->worldToScreen(world, kScreen) : Vector2{};
    }
    int detected() const { return int(heard_.size()); }
    // Where the head was when the detector last beeped for a find it had not heard before.
    Vector3 lastBeep() const { return lastBeep_; }

private:
    void countDetections() {
        for (ObslugaPrzedmiotow* buried : host_.engine().scene().componentsOf<ObslugaPrzedmiotow>())
            if (buried->Wykryte && heard_.insert(buried->gameObject().name()).second)
                lastBeep_ = object("Zorvik").transform().position();
    }

    testing_support::TempFolder folder_;
    engine::PosixFileSystem files_{folder_.path()};
    engine::StoredSettings settings_{files_, "settings.json"};
    engine::HeadlessPlatform platform_;
    app::GameDefinition game_{registerScenes, std::string(kFirstScene), {}, {}};
    app::GameHost host_;
    std::map<int, Vector2> down_;
    std::set<std::string> heard_;
    Vector3 lastBeep_{};
};

constexpr Vector2 kForwardPoint{kScreen.width * 0.5f, kScreen.height * 5.0f / 6};
constexpr Vector2 kSearchPoint{kScreen.width * 0.92f, kScreen.height / 6.0f};
constexpr Vector2 kRightPoint{kScreen.width * 0.75f, kScreen.height * 0.5f};
constexpr Vector2 kLeftPoint{kScreen.width * 0.25f, kScreen.height * 0.5f};

// The tutorial pins the detector at the first beep until that find is dug: the player takes the
// shovel and sweeps it in a widening spiral around where the head was, then taps the picture away.
bool digFirstFind(Game& g) {
    g.liftAll();
    g.frame();
    for (int tries = 0; g.mode() != mode::kShovel; ++tries) {
        if (tries > 20) return false;
        g.tap(g.screenPointOf("LopataP"));
    }
    const Vector3 centre = g.lastBeep();
    const Vector2 fromFinger{float(kScreen.width / 30), float(kScreen.height / 8)};
    for (float radius = 0; radius < 7 && g.mode() == mode::kShovel; radius += 0.3f) {
        const int steps = std::max(1, int(2 * kPi * radius / 0.3f));
        for (int i = 0; i < steps && g.mode() == mode::kShovel; ++i) {
            float a = 2 * kPi * float(i) / float(steps);
            Vector2 pixel = g.pixelOf({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0});
            g.hold(kShovelFinger, {pixel.x - fromFinger.x, pixel.y - fromFinger.y});
            g.frame();
        }
    }
    g.liftAll();
    if (g.mode() == mode::kShovel) return false;
    while (g.mode() != mode::kPassing) g.frame();
    for (int i = 0; i < 120; ++i) g.frame();  // the picture grows, the player looks at it
    g.tap({kScreen.width * 0.5f, kScreen.height * 0.5f});
    while (g.mode() != mode::kSearching && !g.over()) g.frame();
    return true;
}

// The tutorial's pin holds the detector still until its find is dug.
void unpin(Game& g, bool& stuck) {
    if (TekstGUI::blokadaRuchu && g.mode() == mode::kSearching && !stuck) stuck = !digFirstFind(g);
}

// Turns the held detector to `target` degrees with the search held.
void turnTo(Game& g, bool& stuck, float target) {
    g.lift(kForward);
    engine::GameObject& detector = g.object("Zorvik STEROWANIE");
    const float step = poziom1::kTurnSpeed * float(kFrame);
    const float left = turnBetween(headingOf(detector), target);
    const Vector2 side = left > 0 ? kLeftPoint : kRightPoint;
    for (int i = 0; i < 2000 && !g.over(); ++i) {
        unpin(g, stuck);
        float now = turnBetween(headingOf(detector), target);
        if (std::fabs(now) < step / 2 || (now > 0) != (left > 0)) break;
        g.hold(kTurn, side);
        g.hold(kSearch, kSearchPoint);
        g.frame();
    }
    g.lift(kTurn);
}

bool atEdge(Vector3 p) {
    return p.y >= poziom1::kWalkTop - 0.01f || p.y <= poziom1::kWalkBottom + 0.01f ||
           p.x >= poziom1::kWalkRight - 0.01f || p.x <= poziom1::kWalkLeft + 0.01f;
}

// One frame of walking forward with the search held; the tutorial's pin is dealt with first.
bool walkFrame(Game& g, bool& stuck) {
    unpin(g, stuck);
    g.hold(kForward, kForwardPoint);
    g.hold(kSearch, kSearchPoint);
    g.frame();
    return !g.over();
}

// Forward until the detector stops at the field's edge (or has gone `distance`). A finger that
// has just gone down does not walk yet, so only a few still frames in a row mean the edge.
void walkOn(Game& g, bool& stuck, float distance = 1e9f) {
    engine::GameObject& detector = g.object("Zorvik STEROWANIE");
    Vector3 from = detector.transform().position(), last = from;
    int still = 0;
    while (walkFrame(g, stuck)) {
        Vector3 p = detector.transform().position();
        still = std::hypot(p.x - last.x, p.y - last.y) < 1e-4f && atEdge(p) ? still + 1 : 0;
        if (std::hypot(p.x - from.x, p.y - from.y) >= distance || still >= 3) return;
        last = p;
    }
}

void sweep(Game& g, bool& stuck) {
    float across = -90;  // the legs step east (a right turn from north) until the east edge
    float heading = 0;
    while (!g.over()) {
        walkOn(g, stuck);
        Vector3 p = g.object("Zorvik STEROWANIE").transform().position();
        if ((across < 0 && p.x >= poziom1::kWalkRight - 0.01f) || (across > 0 && p.x <= poziom1::kWalkLeft + 0.01f))
            across = -across;
        turnTo(g, stuck, across);
        walkOn(g, stuck, kHeadWidth);
        heading = heading == 0 ? 180 : 0;
        turnTo(g, stuck, heading);
    }
}

void randomWalk(Game& g, bool& stuck, unsigned seed) {
    std::mt19937 chance(seed);
    std::uniform_real_distribution<float> leg(3, 10), angle(30, 180), aside(-45, 45);
    engine::GameObject& detector = g.object("Zorvik STEROWANIE");
    while (!g.over()) {
        walkOn(g, stuck, leg(chance) * poziom1::kWalkSpeed);
        Vector3 p = detector.transform().position();
        float target;
        if (atEdge(p)) {
            // Face the field's middle, give or take; heading 0 walks toward +y, 90 toward -x.
            target = std::atan2(-(100 - p.x), 50 - p.y) * 180 / kPi + aside(chance);
        } else {
            target = headingOf(detector) + (chance() % 2 ? 1 : -1) * angle(chance);
        }
        turnTo(g, stuck, std::fmod(target + 720, 360));
    }
}

}  // namespace

std::string_view walkName(Walk walk) {
    switch (walk) {
    case Walk::Straight: return "straight";
    case Walk::Sweep: return "sweep";
    case Walk::Random: return "random";
    }
    return "?";
}

RoundResult playRound(const RoundPlan& plan) {
    engine::Log::setEcho(false);
    Game g(plan);
    g.frame();
    bool stuck = false;
    switch (plan.walk) {
    case Walk::Straight:
        while (walkFrame(g, stuck)) {
        }
        break;
    case Walk::Sweep: sweep(g, stuck); break;
    case Walk::Random: randomWalk(g, stuck, plan.seed); break;
    }
    return {g.detected(), stuck};
}

}  // namespace zorvik::walk

#include "app/script/ScriptRunner.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/script/Expectations.hpp"
#include "app/script/JsonOutput.hpp"
#include "app/script/SceneDump.hpp"
#include "app/script/ScreenPoint.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/settings/StoredSettings.hpp"

namespace zorvik::app {

using Failure = std::optional<std::string>;

// One handler per command; each returns what went wrong, or nothing.
struct ScriptRunner::Executor {
    ScriptRunner& r;

    engine::Scene& scene() const { return r.engine_.scene(); }
    engine::StoredSettings& settings() const { return r.engine_.settings(); }

    // Looks an object up for a line that needs it; `found` is set when it exists.
    Failure object(const std::string& name, engine::GameObject*& found) const {
        found = scene().find(name);
        return found ? Failure{} : checkExists(scene(), name);
    }

    Failure press(engine::Vector2 point, int frames) const {
        int finger = r.freeFinger();
        r.platform_.pointerDown(finger, point.x, point.y);
        r.runFrames(std::max(1, frames), false);
        r.platform_.pointerUp(finger, point.x, point.y);
        r.runFrames(1, true);
        return {};
    }

    Failure pressObject(const std::string& name, int frames) const {
        engine::GameObject* o = nullptr;
        if (Failure f = object(name, o)) return f;
        auto point = screenPoint(*o, r.engine_.platform().screenSize());
        if (auto* problem = std::get_if<std::string>(&point)) return *problem;
        return press(std::get<engine::Vector2>(point), frames);
    }

    Failure operator()(const cmd::SetInt& c) const {
        settings().setInt(c.key, c.value);
        return {};
    }
    Failure operator()(const cmd::SetStr& c) const {
        settings().setString(c.key, c.text);
        return {};
    }
    Failure operator()(const cmd::Frames& c) const {
        r.runFrames(c.count, true);
        return {};
    }
    Failure operator()(const cmd::Wait& c) const {
        r.runFrames(r.framesFor(c.seconds), true);
        return {};
    }

    Failure operator()(const cmd::TouchDown& c) const {
        if (r.held_.count(c.id)) return "touch " + std::to_string(c.id) + " is already down";
        r.held_[c.id] = {c.x, c.y};
        r.platform_.pointerDown(c.id, c.x, c.y);
        return {};
    }
    Failure operator()(const cmd::TouchMove& c) const {
        if (!r.held_.count(c.id)) return "touch " + std::to_string(c.id) + " is not down";
        r.held_[c.id] = {c.x, c.y};
        r.platform_.pointerMove(c.id, c.x, c.y);
        return {};
    }
    Failure operator()(const cmd::TouchUp& c) const {
        auto it = r.held_.find(c.id);
        if (it == r.held_.end()) return "touch " + std::to_string(c.id) + " is not down";
        r.platform_.pointerUp(c.id, it->second.x, it->second.y);
        r.held_.erase(it);
        return {};
    }

    Failure operator()(const cmd::Tap& c) const { return press({c.x, c.y}, 1); }
    Failure operator()(const cmd::TapObject& c) const { return pressObject(c.object, 1); }
    Failure operator()(const cmd::HoldObject& c) const { return pressObject(c.object, r.framesFor(c.seconds)); }

    Failure operator()(const cmd::KeyNavigate& c) const {
        r.platform_.navigate(c.key);
        return {};
    }
    Failure operator()(const cmd::KeyBack&) const {
        r.platform_.backKey();
        return {};
    }
    Failure operator()(const cmd::KeyBackspace&) const {
        r.platform_.backspaceKey();
        return {};
    }
    Failure operator()(const cmd::KeyEnter&) const {
        r.platform_.enterKey();
        return {};
    }
    Failure operator()(const cmd::Type& c) const {
        r.platform_.typeText(c.text);
        return {};
    }
    Failure operator()(const cmd::AppPause&) const {
        r.platform_.pause();
        return {};
    }
    Failure operator()(const cmd::AppResume&) const {
        r.platform_.resume();
        return {};
    }
    Failure operator()(const cmd::AppQuit&) const {
        r.platform_.quit();
        return {};
    }

    Failure operator()(const cmd::Send& c) const {
        engine::GameObject* o = nullptr;
        if (Failure f = object(c.object, o)) return f;
        scene().sendMessage(*o, c.message, c.arg);
        return {};
    }

    Failure operator()(const cmd::Screenshot& c) const {
        if (r.platform_.renderDevice().capturePng(c.file)) return {};
        return "could not write " + c.file + " (has a frame run yet? does its folder exist?)";
    }
    Failure operator()(const cmd::DumpSettings& c) const {
        return writeJson(nlohmann::ordered_json(settings().toJson()), c.file);
    }
    Failure operator()(const cmd::DumpScene& c) const { return writeJson(dumpScene(scene()), c.file); }

    Failure operator()(const cmd::ExpectSetting& c) const { return checkSetting(settings(), c.key, c.value); }
    Failure operator()(const cmd::ExpectText& c) const { return checkText(scene(), c.object, c.text); }
    Failure operator()(const cmd::ExpectExists& c) const { return checkExists(scene(), c.object); }
    Failure operator()(const cmd::ExpectMissing& c) const { return checkMissing(scene(), c.object); }
    Failure operator()(const cmd::ExpectZ& c) const { return checkZ(scene(), c.object, c.z); }
    Failure operator()(const cmd::ExpectLog& c) const { return checkLog(r.log_, c.text); }
    Failure operator()(const cmd::ExpectSound& c) const {
        const std::vector<engine::PlayedSound>& played = r.platform_.audioDevice().played();
        std::vector<engine::PlayedSound> since(played.begin() + std::ptrdiff_t(r.soundsChecked_), played.end());
        r.soundsChecked_ = played.size();
        return checkSounds(since, c.clip);
    }
};

namespace {

// Whether a screenshot follows line `index` before the next line that runs frames.
bool captureFollows(const Script& script, std::size_t index) {
    for (std::size_t i = index + 1; i < script.lines.size(); ++i) {
        const ScriptLine& line = script.lines[i];
        if (std::holds_alternative<cmd::Screenshot>(line.command)) return true;
        if (line.runs == Runs::Frames) return false;
    }
    return false;
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Engine& engine, engine::HeadlessPlatform& platform,
                           const engine::Log::Capture& log, std::string sceneName, double frameSeconds,
                           FramePacer pacer)
    : engine_(engine),
      platform_(platform),
      log_(log),
      sceneName_(std::move(sceneName)),
      frameSeconds_(frameSeconds),
      pacer_(std::move(pacer)) {}

RunOutcome ScriptRunner::run(const Script& script) {
    for (std::size_t i = 0; i < script.lines.size(); ++i) {
        const ScriptLine& line = script.lines[i];
        if (line.runs != Runs::WithoutScene) ensureScene();
        captureFollows_ = captureFollows(script, i);
        Failure f = std::visit(Executor{*this}, line.command);
        captureFollows_ = false;
        if (f) return {1, "line " + std::to_string(line.line) + " (" + line.source + "): " + *f};
    }
    return {};
}

void ScriptRunner::runFrames(int count) { runFrames(count, true); }

void ScriptRunner::runFrames(int count, bool endsLine) {
    ensureScene();
    for (int i = 0; i < count && !engine_.quitRequested(); ++i) {
        pacer_.beforeFrame();
        engine_.update();
        // After a quit no frame follows, so this one is the last before the capture too.
        const bool captured = captureFollows_ && ((endsLine && i + 1 == count) || engine_.quitRequested());
        engine_.draw(drawEveryFrame_ || captured);
    }
}

int ScriptRunner::framesFor(double seconds) const {
    // The tolerance keeps 1 s at 1/60 s a frame at 60 frames despite rounding.
    return int(std::ceil(seconds / frameSeconds_ - 1e-6));
}

void ScriptRunner::ensureScene() {
    if (sceneStarted_) return;
    sceneStarted_ = true;
    engine_.startWith(sceneName_);
}

int ScriptRunner::freeFinger() const {
    int finger = 0;
    while (held_.count(finger)) ++finger;
    return finger;
}

}  // namespace zorvik::app

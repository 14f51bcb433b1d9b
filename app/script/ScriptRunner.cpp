/*
 * Plays a parsed script line by line against the engine. run() refuses a script with an overlong
 * line before it starts, then visits each command with an Executor, which feeds input to the
 * headless platform, changes settings or checks the scene. Commands that take time go through
 * runFrames, which moves queued fingers, updates, checks typing and draws. Handlers and frame loop
 * share state in the runner: held fingers, their paths, queued typing and whether a capture is
 * coming. The first failing line ends the run.
 */
#include "app/script/ScriptRunner.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/record/ReplayNetwork.hpp"
#include "app/script/Expectations.hpp"
#include "app/script/JsonOutput.hpp"
#include "app/script/SceneDump.hpp"
#include "app/script/ScreenPoint.hpp"
#include "common/text/Numbers.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/runtime/UiEvents.hpp"
#include "engine/settings/StoredSettings.hpp"

namespace zorvik::app {
namespace {

using Failure = std::optional<std::string>;

const std::string kNoReplayedNetwork = "a reply needs \"network replay\" at the top of the script";

std::string pixelText(engine::Vector2 at) {
    return "(" + text::shortestText(at.x) + ", " + text::shortestText(at.y) + ")";
}

}  // namespace

// One handler per command; each returns what went wrong, or nothing.
struct ScriptRunner::Executor {
    // An Executor is made afresh for each line, so whatever must outlast a line is kept in the
    // runner.
    ScriptRunner& r;

    engine::Scene& scene() const { return r.engine_.scene(); }
    engine::StoredSettings& settings() const { return r.engine_.settings(); }

    // Looks an object up for a line that needs it; `found` is set when it exists.
    Failure object(const std::string& name, engine::GameObject*& found) const {
        // checkExists words the failure, so a missing object reads the same here as in an
        // expectation. Callers dereference `found` whenever no failure comes back.
        found = scene().find(name);
        return found ? Failure{} : checkExists(scene(), name);
    }

    // Holds for at least one frame, then runs one more after the release so the engine gets an
    // update with the finger up. framesOf() must count the same frames. Only the last call ends
    // the line, so a capture shows the state after the release.
    Failure press(engine::Vector2 point, int frames) const {
        int finger = r.freeFinger();
        r.platform_.pointerDown(finger, point.x, point.y);
        r.runFrames(std::max(1, frames), false);
        r.platform_.pointerUp(finger, point.x, point.y);
        r.runFrames(1, true);
        return {};
    }

    // The point is worked out once, before the finger goes down; an object that moves during a
    // hold is not followed.
    Failure pressObject(const std::string& name, int frames) const {
        engine::GameObject* o = nullptr;
        if (Failure f = object(name, o)) return f;
        const engine::ScreenSize screen = r.engine_.platform().screenSize();
        auto point = screenPoint(*o, screen);
        if (auto* problem = std::get_if<std::string>(&point)) return *problem;
        const engine::Vector2 at = std::get<engine::Vector2>(point);
        // A press beside the screen reaches nothing, so the line would pass doing nothing.
        if (at.x < 0 || at.y < 0 || at.x > float(screen.width) || at.y > float(screen.height))
            return "\"" + name + "\" is outside the view, at " + pixelText(at) + " of a " + std::to_string(screen.width) +
                   "x" + std::to_string(screen.height) + " screen";
        return press(at, frames);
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
        // run() has already refused a line above kMostFramesPerLine, so the number narrowed here
        // is within that cap.
        r.runFrames(int(r.framesFor(c.seconds)), true);
        return {};
    }

    // held_ records which fingers the script has down and where, so the handlers can reject a
    // second press or a move without one. No frame runs here; a later line has to run it.
    Failure operator()(const cmd::TouchDown& c) const {
        if (r.held_.count(c.id)) return "touch " + std::to_string(c.id) + " is already down";
        r.held_[c.id] = {c.x, c.y};
        r.platform_.pointerDown(c.id, c.x, c.y);
        return {};
    }
    // A path queued for this finger stays queued, so the next frame moves it on to that path's
    // next point.
    Failure operator()(const cmd::TouchMove& c) const {
        if (!r.held_.count(c.id)) return "touch " + std::to_string(c.id) + " is not down";
        r.held_[c.id] = {c.x, c.y};
        r.platform_.pointerMove(c.id, c.x, c.y);
        return {};
    }
    Failure operator()(const cmd::TouchUp& c) const {
        auto it = r.held_.find(c.id);
        if (it == r.held_.end()) return "touch " + std::to_string(c.id) + " is not down";
        // Without a position the finger lifts where it last was, including where a queued path has
        // taken it.
        const engine::Vector2 at = c.at.value_or(it->second);
        r.platform_.pointerUp(c.id, at.x, at.y);
        r.held_.erase(it);
        // A path left behind would make stepPaths() move a lifted finger and put it back into
        // held_.
        r.paths_.erase(c.id);
        return {};
    }
    Failure operator()(const cmd::TouchCancel& c) const {
        if (!r.held_.erase(c.id)) return "touch " + std::to_string(c.id) + " is not down";
        r.platform_.pointerCancel(c.id, c.at.x, c.at.y);
        r.paths_.erase(c.id);
        return {};
    }
    // Only queues the points; each later frame uses one. Three points followed by two frames leave
    // the third for the next line that runs frames. A second call adds to the end of the path.
    Failure operator()(const cmd::Moves& c) const {
        if (!r.held_.count(c.id)) return "touch " + std::to_string(c.id) + " is not down";
        auto& path = r.paths_[c.id];
        path.insert(path.end(), c.points.begin(), c.points.end());
        return {};
    }
    Failure operator()(const cmd::Stick& c) const {
        r.platform_.setStick(c.at);
        return {};
    }
    Failure operator()(const cmd::Resize& c) const {
        r.platform_.resize(c.size);
        return {};
    }
    // Runs one frame for each listed length, and only the last one counts as the end of the line.
    Failure operator()(const cmd::TimedFrames& c) const {
        for (std::size_t i = 0; i < c.seconds.size(); ++i) {
            r.platform_.setFrameDelta(c.seconds[i]);
            r.runFrames(1, i + 1 == c.seconds.size());
        }
        // Later lines count their frames by frameSeconds_, so the fixed length has to be put back.
        r.platform_.setFrameDelta(r.frameSeconds_);
        return {};
    }
    // Read before the run starts (by the program and the headless driver).
    Failure operator()(const cmd::Option&) const { return {}; }
    Failure operator()(const cmd::NetworkReplay&) const { return {}; }
    Failure operator()(const cmd::ReplyHttp& c) const {
        if (!r.replayHttp_) return kNoReplayedNetwork;
        r.replayHttp_->deliver(c.serial, c.error, c.body);
        return {};
    }
    Failure operator()(const cmd::ReplyFtp& c) const {
        if (!r.replayFtp_) return kNoReplayedNetwork;
        r.replayFtp_->deliver(c.serial, c.result);
        return {};
    }

    Failure operator()(const cmd::Tap& c) const { return press({c.x, c.y}, 1); }
    Failure operator()(const cmd::TapObject& c) const { return pressObject(c.object, 1); }
    Failure operator()(const cmd::HoldObject& c) const { return pressObject(c.object, int(r.framesFor(c.seconds))); }

    Failure operator()(const cmd::KeyNavigate& c) const {
        r.platform_.navigate(c.key);
        return {};
    }
    Failure operator()(const cmd::KeyBack&) const {
        r.platform_.backKey();
        return {};
    }
    Failure operator()(const cmd::KeyHold& c) const {
        r.platform_.holdKey(c.key);
        return {};
    }
    Failure operator()(const cmd::KeyRelease& c) const {
        r.platform_.releaseKey(c.key);
        return {};
    }
    Failure operator()(const cmd::KeyBackspace&) const {
        r.platform_.backspaceKey();
        // Typing is looked up by its position in this queue, so keys take a place too. The empty
        // entry means that nobody taking the key is no failure.
        r.queuedTyping_.push_back(std::nullopt);
        return {};
    }
    Failure operator()(const cmd::KeyEnter&) const {
        r.platform_.enterKey();
        r.queuedTyping_.push_back(std::nullopt);
        return {};
    }
    Failure operator()(const cmd::Type& c) const {
        r.platform_.typeText(c.text);
        // run() sets lineIndex_ before visiting the command, so this is the typing line itself, to
        // be blamed if no field takes the text.
        r.queuedTyping_.push_back(r.lineIndex_);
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

    // Runs no frame itself; captureFollows() has already made the last frame before this line draw
    // for it.
    Failure operator()(const cmd::Screenshot& c) const {
        // Painted over the finished frame, as the player sees it; the game's own captures are not.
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
    // Looks only at sounds played since the previous sound check. With 5 played and 3 already
    // checked, only the fourth and fifth count, so one sound cannot satisfy two checks.
    Failure operator()(const cmd::ExpectSound& c) const {
        const std::vector<engine::PlayedSound>& played = r.platform_.audioDevice().played();
        std::vector<engine::PlayedSound> since(played.begin() + std::ptrdiff_t(r.soundsChecked_), played.end());
        r.soundsChecked_ = played.size();
        return checkSounds(since, c.clip);
    }
};

namespace {

// Picks the commands that reach settings or objects without going through the player's input;
// run() reports these to onDirectLine_ before they take effect.
bool changesRunDirectly(const Command& command) {
    return std::holds_alternative<cmd::SetInt>(command) || std::holds_alternative<cmd::SetStr>(command) ||
           std::holds_alternative<cmd::Send>(command);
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

// Must agree with what the handlers run, since both the frame cap and captureFollows() rely on it.
// A quit can make the real number smaller.
std::int64_t ScriptRunner::framesOf(const Command& command) const {
    if (const auto* c = std::get_if<cmd::Frames>(&command)) return c->count;
    if (const auto* c = std::get_if<cmd::Wait>(&command)) return framesFor(c->seconds);
    // The extra frame is the one after the release: holding 0.5 s at 1/60 s a frame gives 30 + 1 =
    // 31.
    if (const auto* c = std::get_if<cmd::HoldObject>(&command)) return std::max<std::int64_t>(1, framesFor(c->seconds)) + 1;
    if (const auto* c = std::get_if<cmd::TimedFrames>(&command)) return std::int64_t(c->seconds.size());
    const bool taps = std::holds_alternative<cmd::Tap>(command) || std::holds_alternative<cmd::TapObject>(command);
    return taps ? 2 : 0;
}

// Tells whether the last frame of this line is the one a screenshot will show. Checks in between
// do not matter, but a line that runs frames does, because its own last frame replaces this one.
bool ScriptRunner::captureFollows(const Script& script, std::size_t index) const {
    for (std::size_t i = index + 1; i < script.lines.size(); ++i) {
        const Command& command = script.lines[i].command;
        if (std::holds_alternative<cmd::Screenshot>(command)) return true;
        if (framesOf(command) > 0) return false;
    }
    return false;
}

// The cap holds for each line, not for the script as a whole, and the first line above it is
// reported.
std::optional<std::string> ScriptRunner::tooManyFrames(const Script& script) const {
    for (const ScriptLine& line : script.lines)
        if (framesOf(line.command) > kMostFramesPerLine)
            return "line " + std::to_string(line.line) + " (" + line.source + "): runs more than " +
                   std::to_string(kMostFramesPerLine) + " frames of " + text::shortestText(frameSeconds_) + " s";
    return std::nullopt;
}

// Code 2 means the script was refused before any line ran, code 1 that a line failed.
RunOutcome ScriptRunner::run(const Script& script) {
    if (std::optional<std::string> problem = tooManyFrames(script)) return {2, *problem};
    // checkTyping() reads the script through this pointer, which stays set after the run, so the
    // script must outlive any later frames.
    lines_ = &script;
    for (std::size_t i = 0; i < script.lines.size(); ++i) {
        const ScriptLine& line = script.lines[i];
        // Lines marked WithoutScene can thus take effect before the scene starts; the first other
        // line starts it.
        if (line.runs != Runs::WithoutScene) ensureScene();
        captureFollows_ = captureFollows(script, i);
        if (onDirectLine_ && changesRunDirectly(line.command)) onDirectLine_(line.source);
        lineIndex_ = i;
        Failure f = std::visit(Executor{*this}, line.command);
        captureFollows_ = false;
        if (!f && untaken_) return {1, *std::exchange(untaken_, std::nullopt)};
        if (f) return {1, lineText(line) + *f};
    }
    return {};
}

std::string ScriptRunner::lineText(const ScriptLine& line) {
    return "line " + std::to_string(line.line) + " (" + line.source + "): ";
}

// Typing reaches a field in the frame after its line; typing nobody took is the typing line's failure.
void ScriptRunner::checkTyping() {
    const std::vector<std::size_t>& untaken = engine_.ui().untakenTyping();
    for (std::size_t event : untaken) {
        // Passes over positions the script did not queue, keys, and frames run before any script.
        // Only the first untaken typing is kept until run() reports it.
        if (event >= queuedTyping_.size() || !queuedTyping_[event] || untaken_ || !lines_) continue;
        const ScriptLine& line = lines_->lines[*queuedTyping_[event]];
        untaken_ = lineText(line) + "no input field has the typing";
    }
    // Positions count from zero again for the next frame.
    queuedTyping_.clear();
}

void ScriptRunner::runFrames(int count) { runFrames(count, true); }

// Paths step before the update so that it sees the new positions, and typing is checked after it,
// once fields have had their chance. While a quit is requested no frame runs, though later lines
// still carry out their commands.
void ScriptRunner::runFrames(int count, bool endsLine) {
    ensureScene();
    for (int i = 0; i < count && !engine_.quitRequested(); ++i) {
        pacer_.beforeFrame();
        stepPaths();
        engine_.update();
        ++framesRun_;
        checkTyping();
        // After a quit no frame follows, so this one is the last before the capture too.
        const bool captured = captureFollows_ && ((endsLine && i + 1 == count) || engine_.quitRequested());
        // framesRun_ counts across all lines, so a value of 10 pictures frames 10, 20 and so on;
        // zero turns pictures off.
        const bool pictured = pictureEvery_ > 0 && framesRun_ % pictureEvery_ == 0;
        engine_.draw(drawEveryFrame_ || captured || pictured);
        if (pictured) writePicture();
    }
}

void ScriptRunner::stepPaths() {
    for (auto it = paths_.begin(); it != paths_.end();) {
        const engine::Vector2 at = it->second.front();
        it->second.pop_front();
        platform_.pointerMove(it->first, at.x, at.y);
        // Keeps the last position current for a release that names none.
        held_[it->first] = at;
        // A used-up path is dropped at once, because front() needs a point on the next frame.
        it = it->second.empty() ? paths_.erase(it) : std::next(it);
    }
}

// A picture that cannot be written only logs a warning and the run goes on, unlike a screenshot
// line. Zero padding keeps names in frame order: frame 42 becomes frame-0000042.png.
void ScriptRunner::writePicture() {
    char name[32];
    std::snprintf(name, sizeof name, "/frame-%07ld.png", framesRun_);
    if (!platform_.renderDevice().capturePng(pictureFolder_ + name))
        engine::Log::warning("The picture of frame " + std::to_string(framesRun_) + " could not be written into " +
                             pictureFolder_);
}

// Rounds up so that at least the asked time passes: at 1/60 s a frame, 0.05 s is 3 frames and
// 0.051 s is 4.
std::int64_t ScriptRunner::framesFor(double seconds) const {
    // The tolerance keeps 1 s at 1/60 s a frame at 60 frames despite rounding.
    const double frames = std::ceil(seconds / frameSeconds_ - 1e-6);
    // Beyond the cap (or not a number), one more than the cap, so no cast overflows.
    return frames <= double(kMostFramesPerLine) ? std::int64_t(frames) : kMostFramesPerLine + 1;
}

// Starts the scene once, as late as possible; both run() and runFrames() call it, and calls after
// the first do nothing.
void ScriptRunner::ensureScene() {
    if (sceneStarted_) return;
    sceneStarted_ = true;
    engine_.startWith(sceneName_);
}

// Gives the lowest id the script is not holding, so a tap cannot disturb a held touch: with 0 and
// 1 down it is 2, with only 1 down it is 0.
int ScriptRunner::freeFinger() const {
    int finger = 0;
    while (held_.count(finger)) ++finger;
    return finger;
}

}  // namespace zorvik::app

#pragma once
// Plays a parsed script on a headless engine, line by line, and stops at the first failed line.
//
// Lines run in order between frames. Input lines queue events for the next frame; `frames`,
// `wait`, `tap`, `tap-object` and `hold-object` run frames. The scene is built just before the
// first line that needs it, so `set` lines at the top reach even the scene's creation calls, and
// every line before the first one that runs frames acts before the first frame.
//
// `tap` and `tap-object` press in one frame and release in the next; `hold-object` releases after
// at least its seconds. They use the lowest finger id that no `touch` line holds.
// `expect exists` and the object lines see active objects only, as the game's own look-ups do.
// `type` fails when no input field takes its text in the next frame, `tap-object` and
// `hold-object` when the object lies outside the view: either would pass doing nothing.
// A script whose line would run more than kMostFramesPerLine frames is refused before it runs.
// `expect setting` compares the stored number or text as text; an absent key reads as "".
// `expect sound` looks at the sounds started since the previous `expect sound` (or the start).
// Once the game has quit (`app quit` or its own exit), further frames do not run; the checks do.
//
// A recording's lines: `timed-frames` runs one frame per length given; `moves` queues a point a
// frame for a held finger; `key hold`/`key release`, `stick` and `screen` change what the platform
// reports from the next frame on; `reply` hands a recorded network reply to the replayed network
// (only with `network replay`, which, like `option`, the driver reads before the run starts).
//
// Only the frames a `screenshot` captures are drawn (the last frame run before it, whatever lines
// that run no frames, like `frames 0`, come between); drawing is most of
// a frame's cost in software, and the game's logic, sounds and dumps do not depend on it.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/script/FramePacer.hpp"
#include "app/script/Script.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Engine;
class HeadlessPlatform;
}  // namespace engine

namespace zorvik::app {

class ReplayHttp;
class ReplayFtp;
// Over a day of game time at 60 frames a second; more is a mistake in the script.
inline constexpr std::int64_t kMostFramesPerLine = 10'000'000;

struct RunOutcome {
    int status = 0;       // 0 every line held, 1 a line failed, 2 the script cannot run at this frame time
    std::string message;  // for a failure: "line N (source): what was found instead"
};

class ScriptRunner {
public:
    // `log` must have been recording since the run began, for `expect log`.
    ScriptRunner(engine::Engine& engine, engine::HeadlessPlatform& platform, const engine::Log::Capture& log,
                 std::string sceneName, double frameSeconds, FramePacer pacer);

    RunOutcome run(const Script& script);
    // Runs frames (building the scene first if needed) until `count` ran or the game quit.
    void runFrames(int count);
    // Draws every frame, as a window does, instead of only the captured ones.
    void setDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
    // Writes a picture of every `frames`th frame into `folder` (frame-0000120.png), to look at a replay.
    void setPictureEvery(int frames, std::string folder) {
        pictureEvery_ = frames;
        pictureFolder_ = std::move(folder);
    }
    // Told every line that changes the run without going through the platform (`set`, `send`),
    // before it runs, so that a recording of the run holds it too.
    void onDirectLine(std::function<void(const std::string& source)> note) { onDirectLine_ = std::move(note); }
    // Where `reply` lines hand their replies; without it they are refused.
    void setReplayNetwork(ReplayHttp& http, ReplayFtp& ftp) {
        replayHttp_ = &http;
        replayFtp_ = &ftp;
    }

    // The whole number of frames that covers `seconds` of game time; above kMostFramesPerLine,
    // kMostFramesPerLine + 1.
    std::int64_t framesFor(double seconds) const;

private:
    struct Executor;
    void ensureScene();
    // The frames a line runs.
    std::int64_t framesOf(const Command& command) const;
    // Whether a screenshot follows line `index` before the next line that runs frames.
    bool captureFollows(const Script& script, std::size_t index) const;
    std::optional<std::string> tooManyFrames(const Script& script) const;
    static std::string lineText(const ScriptLine& line);
    void checkTyping();
    int freeFinger() const;
    // `endsLine`: these are the line's last frames, so the last of them is the one a following
    // screenshot captures.
    void runFrames(int count, bool endsLine);
    // One step of every `moves` path, queued for the frame about to run.
    void stepPaths();
    void writePicture();

    engine::Engine& engine_;
    engine::HeadlessPlatform& platform_;
    const engine::Log::Capture& log_;
    std::string sceneName_;
    double frameSeconds_;
    FramePacer pacer_;
    bool sceneStarted_ = false;
    bool drawEveryFrame_ = false;
    bool captureFollows_ = false;  // a screenshot comes before the next line that runs frames
    std::map<int, engine::Vector2> held_;  // fingers a `touch` line holds, with their positions
    std::size_t soundsChecked_ = 0;        // sounds already seen by `expect sound`
    std::map<int, std::deque<engine::Vector2>> paths_;  // points of `moves` lines still to come
    long framesRun_ = 0;
    int pictureEvery_ = 0;
    std::string pictureFolder_;
    std::function<void(const std::string&)> onDirectLine_;
    ReplayHttp* replayHttp_ = nullptr;
    ReplayFtp* replayFtp_ = nullptr;
    const Script* lines_ = nullptr;        // the script running
    std::size_t lineIndex_ = 0;            // its line running
    // The typing queued for the next frame, in order: the index of a `type` line, or nothing for a key.
    std::vector<std::optional<std::size_t>> queuedTyping_;
    std::optional<std::string> untaken_;  // a `type` line whose text no field took
};

}  // namespace zorvik::app

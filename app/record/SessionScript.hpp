#pragma once
// Writes what reached the game, frame by frame, as a script of the headless language, so that
// `zorvik --headless --script` plays the same session again.
//
// Each frame's input becomes the lines that queue it (touch, key, type, app, stick, screen, and
// the network's replies as `reply` lines), followed by the frames that ran. Frames with no input
// fold into one `frames N` (at the header's frame time) or `timed-frames MS...` (a window's
// measured frames); a held finger moving every frame folds into one `moves` line for the run.
// Only whole lines reach the batch, so a recording cut short is a valid script up to its end.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/record/ScriptBatch.hpp"
#include "engine/core/Platform.hpp"
#include "engine/services/Ftp.hpp"

namespace zorvik::app {

struct SessionStart {
    std::vector<std::string> options;  // command-line options to replay with ("--seed", "5", ...)
    double frameSeconds = 1.0 / 60;    // the length of a frame that is not written out
    engine::ScreenSize screen;
    std::string store;                 // `set` lines of the store as it was
    std::string about;                 // comment lines: what recorded it, how to replay it
};

class SessionScript {
public:
    // Writes the header into `out`, and then each line as it is done.
    SessionScript(ScriptBatch& out, const SessionStart& start);

    // One frame as it reached the game: its length, its input, the screen it ran on.
    void frame(double seconds, const engine::PlatformEvents& events, engine::ScreenSize screen) {
        // Most frames, where the game's thread should not feel it: a quiet run of the header's
        // frame length goes on with nothing new, or a drag goes on. The frame before joins the run.
        if (current_.open && current_.seconds == frameSeconds_ && runUniform_ && runFrames_ > 0 && paths_.empty() &&
            current_.idle() && scriptLines_.empty() && nothingNew(events, screen)) {
            ++runFrames_;
            current_.seconds = seconds;
            return;
        }
        if (current_.open && current_.joinedPaths && scriptLines_.empty() && continuesPaths(seconds, events, screen)) {
            ++runFrames_;
            if (!runUniform_) measured_.push_back(current_.seconds);
            if (runFrames_ == kLongestListedRun) writeFullRunOfPaths();
            current_.seconds = seconds;
            joinPaths(events);
            return;
        }
        nextFrame(seconds, events, screen);
    }
    // A line a script gave the run directly (a store write, a message), before the next frame.
    void scriptLine(std::string line) { scriptLines_.push_back(std::move(line)); }
    // A reply the game received during the current frame; `serial` counts requests from 0.
    void httpReply(int serial, const std::string& error, const std::string& body);
    void ftpReply(int serial, const engine::FtpResult& result);
    // Writes what is still held back: the current frame and the run it belongs to.
    void finish();
    // The frames before the current one that are not written yet, leaving the recording open:
    // with the file, the session up to the frame now running.
    std::string unfinished() const;

private:
    // Longest run of frames in one line, when it has a length or a position per frame.
    static constexpr std::size_t kLongestListedRun = 64;

    // The frame now running: what came in so far. Kept between frames so nothing is allocated
    // for a frame like the one before.
    struct Frame {
        bool open = false;
        bool onlyMoves = true;                       // every pointer event was a move
        bool joinedPaths = false;                    // its moves are the open paths' last points
        double seconds = 0;
        std::vector<engine::PointerEvent> pointers;  // a finger's or the mouse's, in order
        std::vector<std::string> otherLines;         // every other input, and the replies
        bool idle() const { return pointers.empty() && otherLines.empty(); }
    };
    void nextFrame(double seconds, const engine::PlatformEvents& events, engine::ScreenSize screen);
    void close();
    void endRunOfOtherLength(double seconds);
    bool extendPaths();
    void writeInput();
    bool extendsPaths() const;
    // Each open path's finger, and no other, moves once and nothing else comes in, in a frame of
    // the run's kind of length: the frame's points join the paths at once, not its lists.
    bool continuesPaths(double seconds, const engine::PlatformEvents& e, engine::ScreenSize screen) const {
        if (paths_.empty() || e.pointers.size() != paths_.size() || (seconds == frameSeconds_) != runUniform_ ||
            !nothingElseNew(e, screen))
            return false;
        for (std::size_t i = 0; i < paths_.size(); ++i) {
            const engine::PointerEvent& p = e.pointers[i];
            if (p.fromKey || p.kind != engine::PointerEvent::Kind::Move || p.id != paths_[i].finger) return false;
        }
        return true;
    }
    void joinPaths(const engine::PlatformEvents& events) {
        for (std::size_t i = 0; i < paths_.size(); ++i) paths_[i].points.push_back(events.pointers[i].position);
        current_.joinedPaths = true;
    }
    // The open run's lines, its count and lengths emptied.
    void writeRun();
    // The run is as long as a line takes; its fingers go on moving in the next one, this frame its first.
    void writeFullRunOfPaths();
    void takeBackJoined();
    void startPaths();
    void endPaths();
    void extendRun(double seconds);
    void flushRun();
    void input(const engine::PlatformEvents& events, engine::ScreenSize screen);
    void otherInput(const engine::PlatformEvents& events, engine::ScreenSize screen);
    // Nothing came in and nothing held changed: most frames of a session.
    bool nothingNew(const engine::PlatformEvents& e, engine::ScreenSize screen) const {
        return e.pointers.empty() && nothingElseNew(e, screen);
    }
    // Nothing but the pointers: a drag.
    bool nothingElseNew(const engine::PlatformEvents& e, engine::ScreenSize screen) const {
        return e.heldKeys.empty() && heldKeys_.empty() && !e.stick && !stick_ && !e.backKey && e.navigation.empty() &&
               e.text.empty() && !e.pause && !e.resume && !e.quit && screen == screen_;
    }

    // What a frame of a drag or of a quiet run reads comes first, in few cache lines.
    ScriptBatch& out_;
    double frameSeconds_;
    Frame current_;
    std::size_t runFrames_ = 0;     // frames of the open run
    bool runUniform_ = true;        // every one of them is the header's
    engine::ScreenSize screen_;
    std::optional<engine::Vector2> stick_;
    std::vector<MovingFinger> paths_;  // fingers moving on every frame of the run
    std::vector<double> measured_;  // their lengths, when they are not the header's
    std::vector<std::string> scriptLines_;
    std::set<std::string> heldKeys_;
    std::vector<std::vector<engine::Vector2>> sparePoints_;  // emptied points of ended paths
    std::string lines_;         // the lines of a frame's input, room kept
};

}  // namespace zorvik::app

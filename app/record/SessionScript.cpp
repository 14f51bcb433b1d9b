#include "app/record/SessionScript.hpp"

#include <algorithm>
#include <utility>

#include "app/record/LineWriter.hpp"
#include "app/record/ScriptWords.hpp"

namespace zorvik::app {
namespace {

// The longest pointer line: "touch", its finger, its kind and its point.
constexpr std::size_t kPointerLineRoom = 16 + 3 * LineWriter::kNumberRoom;

void appendPointer(std::string& out, const engine::PointerEvent& e) {
    static constexpr std::string_view kinds[] = {" down ", " move ", " up ", " cancel "};
    LineWriter line(out, kPointerLineRoom);
    line.put("touch ");
    line.whole(e.id);
    line.put(kinds[int(e.kind)]);
    line.point(e.position, ' ');
    line.put('\n');
}

const char* navigationWord(engine::NavigationKey key) {
    switch (key) {
        case engine::NavigationKey::Up: return "up";
        case engine::NavigationKey::Down: return "down";
        case engine::NavigationKey::Left: return "left";
        case engine::NavigationKey::Right: return "right";
        case engine::NavigationKey::Next: return "tab";
        case engine::NavigationKey::Previous: return "shift-tab";
        case engine::NavigationKey::Press: return "press";
    }
    return "?";
}

std::string textLine(const engine::TextEvent& e) {
    switch (e.kind) {
        case engine::TextEvent::Kind::Typed: return "type " + quotedWord(e.text);
        case engine::TextEvent::Kind::Backspace: return "key backspace";
        case engine::TextEvent::Kind::Enter: return "key enter";
    }
    return "?";
}

}  // namespace

SessionScript::SessionScript(ScriptBatch& out, const SessionStart& start)
    : out_(out), frameSeconds_(start.frameSeconds), screen_(start.screen) {
    std::string header = start.about;
    for (std::size_t i = 0; i + 1 < start.options.size(); i += 2)
        header += "option " + start.options[i] + " " + quotedWord(start.options[i + 1]) + "\n";
    header += "network replay\n" + start.store;
    out_.addLines(header);
}

void SessionScript::nextFrame(double seconds, const engine::PlatformEvents& events, engine::ScreenSize screen) {
    if (current_.open) close();
    current_.open = true;
    current_.seconds = seconds;
    current_.onlyMoves = true;
    // Nothing came in, or a drag goes on: the lists stay empty.
    if (scriptLines_.empty()) {
        if (nothingNew(events, screen)) return;
        if (continuesPaths(seconds, events, screen)) {
            joinPaths(events);
            return;
        }
    }
    current_.otherLines.swap(scriptLines_);
    input(events, screen);
}

void SessionScript::input(const engine::PlatformEvents& events, engine::ScreenSize screen) {
    for (const engine::PointerEvent& e : events.pointers) {
        if (e.fromKey) continue;  // the held key is written instead
        current_.pointers.push_back(e);
        current_.onlyMoves = current_.onlyMoves && e.kind == engine::PointerEvent::Kind::Move;
    }
    if (!nothingElseNew(events, screen)) otherInput(events, screen);
}

void SessionScript::otherInput(const engine::PlatformEvents& events, engine::ScreenSize screen) {
    std::vector<std::string>& out = current_.otherLines;
    if (!(screen == screen_)) out.push_back("screen " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
    screen_ = screen;
    if (events.heldKeys != heldKeys_) {
        for (const std::string& key : heldKeys_)
            if (!events.heldKeys.count(key)) out.push_back("key release " + quotedWord(key));
        for (const std::string& key : events.heldKeys)
            if (!heldKeys_.count(key)) out.push_back("key hold " + quotedWord(key));
        heldKeys_ = events.heldKeys;
    }
    if (events.stick != stick_) {
        std::string line = "stick ";
        if (events.stick) LineWriter(line, 2 * LineWriter::kNumberRoom + 1).point(*events.stick, ' ');
        else line += "none";
        out.push_back(line);
        stick_ = events.stick;
    }
    if (events.backKey) out.push_back("key back");
    for (engine::NavigationKey key : events.navigation) out.push_back(std::string("key ") + navigationWord(key));
    for (const engine::TextEvent& e : events.text) out.push_back(textLine(e));
    if (events.pause) out.push_back("app pause");
    if (events.resume) out.push_back("app resume");
    if (events.quit) out.push_back("app quit");
}

// A reply came in the frame after all: its moves are written as lines with it.
void SessionScript::takeBackJoined() {
    if (!current_.joinedPaths) return;
    current_.joinedPaths = false;
    for (MovingFinger& path : paths_) {
        current_.pointers.push_back({engine::PointerEvent::Kind::Move, path.finger, path.points.back()});
        path.points.pop_back();
    }
}

void SessionScript::httpReply(int serial, const std::string& error, const std::string& body) {
    takeBackJoined();
    const std::string head = "reply http " + std::to_string(serial);
    current_.otherLines.push_back(error.empty() ? head + " ok " + quotedWord(body) : head + " fail " + quotedWord(error));
}

void SessionScript::ftpReply(int serial, const engine::FtpResult& result) {
    takeBackJoined();
    std::string line = "reply ftp " + std::to_string(serial) + " " + ftpStatusWord(result.status) + " " +
                       quotedWord(result.detail) + " " + quotedWord(result.bytes);
    for (const std::string& name : result.names) line += " " + quotedWord(name);
    current_.otherLines.push_back(line);
}

// Every open path's finger moves once in this frame, and no other.
bool SessionScript::extendsPaths() const {
    if (paths_.empty() || current_.pointers.size() != paths_.size()) return false;
    for (std::size_t i = 0; i < paths_.size(); ++i)
        if (current_.pointers[i].id != paths_[i].finger) return false;
    return true;
}

void SessionScript::startPaths() {
    for (const engine::PointerEvent& e : current_.pointers) {
        if (std::any_of(paths_.begin(), paths_.end(), [&](const MovingFinger& p) { return p.finger == e.id; })) {
            endPaths();  // a finger moved twice in one frame: written as lines instead
            return;
        }
        MovingFinger& path = paths_.emplace_back();
        path.finger = e.id;
        if (!sparePoints_.empty()) {
            path.points = std::move(sparePoints_.back());
            sparePoints_.pop_back();
        }
        path.points.push_back(e.position);
    }
}

// Their points' room is kept for the next run, so a long drag allocates nothing after its start.
void SessionScript::endPaths() {
    for (MovingFinger& path : paths_) {
        path.points.clear();
        sparePoints_.push_back(std::move(path.points));
    }
    paths_.clear();
}

// Leaves the frame's lists empty for the next one, their room kept.
void SessionScript::close() {
    current_.open = false;
    current_.joinedPaths = false;
    endRunOfOtherLength(current_.seconds);
    if (!current_.idle() && !extendPaths()) writeInput();
    current_.pointers.clear();
    current_.otherLines.clear();
    extendRun(current_.seconds);
}

// A run is all of the header's frame length or all measured ones, so that the header's, which a
// measured length might not write exactly, is never written as one.
void SessionScript::endRunOfOtherLength(double seconds) {
    if (runFrames_ > 0 && (seconds == frameSeconds_) != runUniform_) flushRun();
}

// One more point of each moving finger, when each of them and no other moved once in this frame
// and nothing else came in.
bool SessionScript::extendPaths() {
    if (!current_.otherLines.empty() || !current_.onlyMoves || !extendsPaths()) return false;
    for (std::size_t i = 0; i < paths_.size(); ++i) paths_[i].points.push_back(current_.pointers[i].position);
    return true;
}

// The current frame's input as lines after the run, or as the start of a run of moves.
void SessionScript::writeInput() {
    flushRun();
    if (current_.otherLines.empty() && current_.onlyMoves) startPaths();
    if (!paths_.empty()) return;
    lines_.clear();
    for (const engine::PointerEvent& e : current_.pointers) appendPointer(lines_, e);
    for (const std::string& line : current_.otherLines) (lines_ += line) += '\n';
    out_.addLines(lines_);
}

void SessionScript::extendRun(double seconds) {
    if (runFrames_ == 0) runUniform_ = seconds == frameSeconds_;
    ++runFrames_;
    if (!runUniform_) measured_.push_back(seconds);
    if (runFrames_ >= kLongestListedRun && (!paths_.empty() || !runUniform_)) flushRun();
}

void SessionScript::writeRun() {
    out_.addRun(paths_, {runFrames_, runUniform_, measured_});
    runFrames_ = 0;
    measured_.clear();
}

void SessionScript::writeFullRunOfPaths() {
    writeRun();
    for (MovingFinger& path : paths_) path.points.clear();
}

void SessionScript::flushRun() {
    if (runFrames_ == 0) {
        endPaths();  // a full run's next one, whose first frame came with more than moves
        return;
    }
    writeRun();
    runUniform_ = true;
    endPaths();
}

std::string SessionScript::unfinished() const {
    std::string lines;
    if (runFrames_ == 0) return lines;
    for (const MovingFinger& path : paths_)
        appendMovesLine(lines, path.finger, std::span(path.points).first(path.points.size() - (current_.joinedPaths ? 1 : 0)));
    appendFramesLine(lines, {runFrames_, runUniform_, measured_});
    return lines;
}

void SessionScript::finish() {
    if (current_.open) close();
    flushRun();
    std::string lines;
    for (const std::string& line : std::exchange(scriptLines_, {})) lines += line + "\n";
    out_.addLines(lines);
}

}  // namespace zorvik::app

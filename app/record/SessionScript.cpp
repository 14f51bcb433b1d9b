#include "app/record/SessionScript.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "app/record/ScriptWords.hpp"
#include "common/text/Numbers.hpp"
#include "engine/core/FrameTime.hpp"

namespace zorvik::app {
namespace {

// Longest run of frames in one line, when it has a length or a position per frame.
constexpr std::size_t kLongestListedRun = 64;

void appendWhole(std::string& out, long long value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// Whole pixels, as a mouse gives them, the quick way; any other value in its shortest form.
void appendNumber(std::string& out, float value) {
    if (std::abs(value) < 1e9f && value == std::trunc(value)) appendWhole(out, (long long)value);
    else out += text::shortestText(value);
}

void appendPoint(std::string& out, engine::Vector2 p, char between) {
    appendNumber(out, p.x);
    out += between;
    appendNumber(out, p.y);
}

void appendPointer(std::string& out, const engine::PointerEvent& e) {
    static constexpr const char* kinds[] = {" down ", " move ", " up ", " cancel "};
    out += "touch ";
    appendWhole(out, e.id);
    out += kinds[int(e.kind)];
    appendPoint(out, e.position, ' ');
    out += '\n';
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

SessionScript::SessionScript(Sink sink, const SessionStart& start)
    : sink_(std::move(sink)), frameSeconds_(start.frameSeconds), screen_(start.screen) {
    std::string header = start.about;
    for (std::size_t i = 0; i + 1 < start.options.size(); i += 2)
        header += "option " + start.options[i] + " " + quotedWord(start.options[i + 1]) + "\n";
    header += "network replay\n" + start.store;
    sink_(header);
}

void SessionScript::frame(double seconds, const engine::PlatformEvents& events, engine::ScreenSize screen) {
    if (current_.open) close();
    current_.open = true;
    current_.seconds = seconds;
    current_.onlyMoves = true;
    current_.pointers.clear();
    current_.otherLines.clear();
    current_.otherLines.swap(scriptLines_);
    input(events, screen);
}

// Nothing came in and nothing held changed: most frames of a session.
bool SessionScript::nothingNew(const engine::PlatformEvents& e, engine::ScreenSize screen) const {
    return e.pointers.empty() && e.heldKeys.empty() && heldKeys_.empty() && !e.stick && !stick_ && !e.backKey &&
           e.navigation.empty() && e.text.empty() && !e.pause && !e.resume && !e.quit && screen == screen_;
}

void SessionScript::input(const engine::PlatformEvents& events, engine::ScreenSize screen) {
    if (nothingNew(events, screen)) return;
    Frame& out = current_;
    if (!(screen == screen_))
        out.otherLines.push_back("screen " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
    screen_ = screen;
    for (const engine::PointerEvent& e : events.pointers) {
        if (e.fromKey) continue;  // the held key is written instead
        out.pointers.push_back(e);
        out.onlyMoves = out.onlyMoves && e.kind == engine::PointerEvent::Kind::Move;
    }
    if (events.heldKeys != heldKeys_) {
        for (const std::string& key : heldKeys_)
            if (!events.heldKeys.count(key)) out.otherLines.push_back("key release " + quotedWord(key));
        for (const std::string& key : events.heldKeys)
            if (!heldKeys_.count(key)) out.otherLines.push_back("key hold " + quotedWord(key));
        heldKeys_ = events.heldKeys;
    }
    if (events.stick != stick_) {
        std::string line = "stick ";
        if (events.stick) appendPoint(line, *events.stick, ' ');
        else line += "none";
        out.otherLines.push_back(line);
        stick_ = events.stick;
    }
    if (events.backKey) out.otherLines.push_back("key back");
    for (engine::NavigationKey key : events.navigation) out.otherLines.push_back(std::string("key ") + navigationWord(key));
    for (const engine::TextEvent& e : events.text) out.otherLines.push_back(textLine(e));
    if (events.pause) out.otherLines.push_back("app pause");
    if (events.resume) out.otherLines.push_back("app resume");
    if (events.quit) out.otherLines.push_back("app quit");
}

void SessionScript::httpReply(int serial, const std::string& error, const std::string& body) {
    const std::string head = "reply http " + std::to_string(serial);
    current_.otherLines.push_back(error.empty() ? head + " ok " + quotedWord(body) : head + " fail " + quotedWord(error));
}

void SessionScript::ftpReply(int serial, const engine::FtpResult& result) {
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
        if (std::any_of(paths_.begin(), paths_.end(), [&](const Path& p) { return p.finger == e.id; })) {
            paths_.clear();  // a finger moved twice in one frame: written as lines instead
            return;
        }
        paths_.push_back({e.id, {e.position}});
    }
}

void SessionScript::close() {
    current_.open = false;
    // A run is all of the header's frame length or all measured ones, so that the header's,
    // which a measured length might not write exactly, is never written as one.
    const bool headerLength = current_.seconds == frameSeconds_;
    if (runFrames_ > 0 && headerLength != runUniform_) flushRun();
    const bool quiet = current_.otherLines.empty() && current_.onlyMoves;
    if (quiet && extendsPaths()) {
        for (std::size_t i = 0; i < paths_.size(); ++i) paths_[i].points.push_back(current_.pointers[i].position);
    } else if (!(quiet && current_.pointers.empty())) {
        flushRun();
        if (quiet) startPaths();
        if (paths_.empty()) {
            out_.clear();
            for (const engine::PointerEvent& e : current_.pointers) appendPointer(out_, e);
            for (const std::string& line : current_.otherLines) (out_ += line) += '\n';
            sink_(out_);
        }
    }
    extendRun(current_.seconds);
}

void SessionScript::extendRun(double seconds) {
    if (runFrames_ == 0) runUniform_ = seconds == frameSeconds_;
    ++runFrames_;
    if (!runUniform_) measured_.push_back(seconds);
    if (runFrames_ >= kLongestListedRun && (!paths_.empty() || !runUniform_)) flushRun();
}

void SessionScript::appendRunLines(std::string& out) const {
    for (const Path& path : paths_) {
        out += "moves ";
        appendWhole(out, path.finger);
        for (engine::Vector2 p : path.points) {
            out += ' ';
            appendPoint(out, p, ',');
        }
        out += '\n';
    }
    if (runUniform_) {
        out += "frames ";
        appendWhole(out, (long long)runFrames_);
    } else {
        out += "timed-frames";
        for (double s : measured_) {
            out += ' ';
            engine::appendFrameMilliseconds(out, s);
        }
    }
    out += '\n';
}

void SessionScript::flushRun() {
    if (runFrames_ == 0) return;
    out_.clear();
    appendRunLines(out_);
    sink_(out_);
    runFrames_ = 0;
    measured_.clear();
    runUniform_ = true;
    paths_.clear();
}

std::string SessionScript::unfinished() const {
    std::string lines;
    if (runFrames_ > 0) appendRunLines(lines);
    return lines;
}

void SessionScript::finish() {
    if (current_.open) close();
    flushRun();
    std::string lines;
    for (const std::string& line : std::exchange(scriptLines_, {})) lines += line + "\n";
    if (!lines.empty()) sink_(lines);
}

}  // namespace zorvik::app

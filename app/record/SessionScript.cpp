#include "app/record/SessionScript.hpp"

#include <algorithm>
#include <utility>

#include "app/record/ScriptWords.hpp"
#include "common/text/Numbers.hpp"
#include "engine/core/FrameTime.hpp"

namespace zorvik::app {
namespace {

// Longest run of frames in one line, when it has a length or a position per frame.
constexpr std::size_t kLongestListedRun = 64;

std::string point(engine::Vector2 p) { return text::shortestText(p.x) + " " + text::shortestText(p.y); }

std::string pointerLine(const engine::PointerEvent& e) {
    const std::string finger = "touch " + std::to_string(e.id);
    switch (e.kind) {
        case engine::PointerEvent::Kind::Down: return finger + " down " + point(e.position);
        case engine::PointerEvent::Kind::Move: return finger + " move " + point(e.position);
        case engine::PointerEvent::Kind::Up: return finger + " up " + point(e.position);
        case engine::PointerEvent::Kind::Cancel: return finger + " cancel " + point(e.position);
    }
    return finger;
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
    if (current_) close(std::move(*current_));
    current_ = Frame{};
    current_->seconds = seconds;
    current_->otherLines = std::exchange(scriptLines_, {});
    input(events, screen, *current_);
}

void SessionScript::input(const engine::PlatformEvents& events, engine::ScreenSize screen, Frame& out) {
    if (!(screen == screen_)) out.otherLines.push_back("screen " + std::to_string(screen.width) + "x" +
                                                       std::to_string(screen.height));
    screen_ = screen;
    for (const engine::PointerEvent& e : events.pointers) {
        if (e.fromKey) continue;  // the held key is written instead
        out.pointerLines.push_back(pointerLine(e));
        if (e.kind == engine::PointerEvent::Kind::Move) out.moves.push_back({e.id, e.position});
        else out.onlyMoves = false;
    }
    for (const std::string& key : heldKeys_)
        if (!events.heldKeys.count(key)) out.otherLines.push_back("key release " + quotedWord(key));
    for (const std::string& key : events.heldKeys)
        if (!heldKeys_.count(key)) out.otherLines.push_back("key hold " + quotedWord(key));
    heldKeys_ = events.heldKeys;
    if (events.stick != stick_) out.otherLines.push_back(events.stick ? "stick " + point(*events.stick) : "stick none");
    stick_ = events.stick;
    if (events.backKey) out.otherLines.push_back("key back");
    for (engine::NavigationKey key : events.navigation) out.otherLines.push_back(std::string("key ") + navigationWord(key));
    for (const engine::TextEvent& e : events.text) out.otherLines.push_back(textLine(e));
    if (events.pause) out.otherLines.push_back("app pause");
    if (events.resume) out.otherLines.push_back("app resume");
    if (events.quit) out.otherLines.push_back("app quit");
}

void SessionScript::httpReply(int serial, const std::string& error, const std::string& body) {
    if (!current_) current_ = Frame{};
    const std::string head = "reply http " + std::to_string(serial);
    current_->otherLines.push_back(error.empty() ? head + " ok " + quotedWord(body) : head + " fail " + quotedWord(error));
}

void SessionScript::ftpReply(int serial, const engine::FtpResult& result) {
    if (!current_) current_ = Frame{};
    std::string line = "reply ftp " + std::to_string(serial) + " " + ftpStatusWord(result.status) + " " +
                       quotedWord(result.detail) + " " + quotedWord(result.bytes);
    for (const std::string& name : result.names) line += " " + quotedWord(name);
    current_->otherLines.push_back(line);
}

bool SessionScript::extendsPaths(const Frame& frame) const {
    if (paths_.empty() || frame.moves.size() != paths_.size()) return false;
    return std::all_of(frame.moves.begin(), frame.moves.end(), [&](const auto& move) {
        return paths_.count(move.first) &&
               std::count_if(frame.moves.begin(), frame.moves.end(), [&](const auto& m) { return m.first == move.first; }) == 1;
    });
}

void SessionScript::close(Frame frame) {
    const bool quiet = frame.otherLines.empty() && frame.onlyMoves;
    if (quiet && frame.moves.empty()) {
        run_.push_back(frame.seconds);
    } else if (quiet && extendsPaths(frame)) {
        for (const auto& [finger, at] : frame.moves) paths_[finger].push_back(at);
        run_.push_back(frame.seconds);
    } else {
        flushRun();
        std::map<int, std::vector<engine::Vector2>> started;
        for (const auto& [finger, at] : frame.moves) started[finger].push_back(at);
        const bool startsPaths = quiet && std::all_of(started.begin(), started.end(), [](const auto& p) { return p.second.size() == 1; });
        if (startsPaths) {
            paths_ = std::move(started);
        } else {
            std::string lines;
            for (const std::string& line : frame.pointerLines) lines += line + "\n";
            for (const std::string& line : frame.otherLines) lines += line + "\n";
            sink_(lines);
        }
        run_.push_back(frame.seconds);
    }
    const bool uniform = std::all_of(run_.begin(), run_.end(), [&](double s) { return s == frameSeconds_; });
    if (run_.size() >= kLongestListedRun && (!paths_.empty() || !uniform)) flushRun();
}

std::string SessionScript::runLines() const {
    std::string lines;
    for (const auto& [finger, points] : paths_) {
        lines += "moves " + std::to_string(finger);
        for (engine::Vector2 p : points) lines += " " + text::shortestText(p.x) + "," + text::shortestText(p.y);
        lines += "\n";
    }
    if (std::all_of(run_.begin(), run_.end(), [&](double s) { return s == frameSeconds_; }))
        return lines + "frames " + std::to_string(run_.size()) + "\n";
    lines += "timed-frames";
    for (double s : run_) lines += " " + engine::frameMillisecondsText(s);
    return lines + "\n";
}

void SessionScript::flushRun() {
    if (run_.empty()) return;
    sink_(runLines());
    run_.clear();
    paths_.clear();
}

std::string SessionScript::unfinished() const {
    std::string lines;
    SessionScript copy = *this;
    copy.sink_ = [&lines](std::string_view more) { lines += more; };
    copy.current_.reset();
    copy.flushRun();
    return lines;
}

void SessionScript::finish() {
    if (current_) close(std::move(*std::exchange(current_, std::nullopt)));
    flushRun();
    std::string lines;
    for (const std::string& line : std::exchange(scriptLines_, {})) lines += line + "\n";
    if (!lines.empty()) sink_(lines);
}

}  // namespace zorvik::app

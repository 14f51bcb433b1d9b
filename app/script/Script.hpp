#pragma once
// A headless script: one command a line, checked completely before anything runs.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Message.hpp"
#include "engine/core/Platform.hpp"

namespace zorvik::app::cmd {

// Writes to the store.
struct SetInt { std::string key; int value; };
struct SetStr { std::string key; std::string text; };
// Advance time.
struct Frames { int count; };
struct Wait { double seconds; };
// Raw pointer events, queued for the next frame. Positions are pixels from the bottom-left corner.
struct TouchDown { int id; float x, y; };
struct TouchMove { int id; float x, y; };
struct TouchUp { int id; };
// Real input: a touch that begins in one frame and ends in the next (or after `seconds`).
struct Tap { float x, y; };
struct TapObject { std::string object; };
struct HoldObject { std::string object; double seconds; };
struct KeyBack {};
// A key of the keyboard or gamepad held down until released, by the name the window gives it
// ("Up", "Space", "E"; the gamepad's "StickUp", "PadA"): the game's key touches read it.
struct KeyHold { std::string key; };
struct KeyRelease { std::string key; };
// A focus key: up, down, left, right, tab, shift-tab (Enter is typing's).
struct KeyNavigate { engine::NavigationKey key; };
// Typing for the focused input field, through the same path as a keyboard's.
struct KeyBackspace {};
struct KeyEnter {};
struct Type { std::string text; };
struct AppPause {};
struct AppResume {};
struct AppQuit {};
struct Send { std::string object; std::string message; engine::MessageArg arg; };
struct Screenshot { std::string file; };
// Without a file the JSON goes to stdout.
struct DumpSettings { std::optional<std::string> file; };
struct DumpScene { std::optional<std::string> file; };
struct ExpectSetting { std::string key; std::string value; };
struct ExpectText { std::string object; std::string text; };
struct ExpectExists { std::string object; };
struct ExpectMissing { std::string object; };
struct ExpectZ { std::string object; float z; };
struct ExpectLog { std::string text; };
// The sounds started since the previous sound check: exactly `clip`, or none without it.
struct ExpectSound { std::optional<std::string> clip; };

}  // namespace zorvik::app::cmd

namespace zorvik::app {

using Command = std::variant<cmd::SetInt, cmd::SetStr, cmd::Frames, cmd::Wait, cmd::TouchDown, cmd::TouchMove,
                             cmd::TouchUp, cmd::Tap, cmd::TapObject, cmd::HoldObject, cmd::KeyBack, cmd::KeyHold, cmd::KeyRelease,
                             cmd::KeyNavigate,
                             cmd::KeyBackspace, cmd::KeyEnter, cmd::Type, cmd::AppPause,
                             cmd::AppResume, cmd::AppQuit, cmd::Send, cmd::Screenshot, cmd::DumpSettings,
                             cmd::DumpScene, cmd::ExpectSetting, cmd::ExpectText, cmd::ExpectExists,
                             cmd::ExpectMissing, cmd::ExpectZ, cmd::ExpectLog, cmd::ExpectSound>;

// What a command needs of the run, as its row of the command table says: only the store and the
// log (it may run before the scene exists), the scene, or frames of play.
enum class Runs { WithoutScene, OnScene, Frames };

struct ScriptLine {
    int line;            // 1-based, as an editor shows it
    std::string source;  // the line as written, for messages
    Command command;
    Runs runs;
};

struct Script {
    std::vector<ScriptLine> lines;
};

}  // namespace zorvik::app

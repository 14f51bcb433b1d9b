#pragma once
// Reads a whole script before anything runs, so a mistake on line 40 costs no 39 lines of play.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/script/Script.hpp"

namespace zorvik::app {

struct ScriptError {
    int line;
    std::string message;  // what is wrong, without the line number
};

// Every bad line is reported, in order; a script with any bad line is not run at all.
std::variant<Script, std::vector<ScriptError>> parseScript(std::string_view text);

// The accepted commands, one usage a line, for error messages and --help.
std::string scriptCommandList();

}  // namespace zorvik::app

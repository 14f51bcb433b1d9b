#pragma once
// The argument of a script's `send`, typed by how it is written:
//   int:5  short:5  long:5  float:2.5  bool:true  str:TEXT  vec:1,2,3 (vec:1,2 has z 0)
//   bare 5 is an int, any other bare number (2.5, 1e3) a float, bare true/false a bool, a "quoted" word a string.
// Any other bare word is refused, so a mistyped prefix never turns silently into a text.
#include <string>
#include <variant>

#include "app/script/ScriptTokens.hpp"
#include "engine/core/Message.hpp"

namespace zorvik::app {

struct ArgError {
    std::string message;
};

std::variant<engine::MessageArg, ArgError> parseMessageArg(const Token& token);

}  // namespace zorvik::app

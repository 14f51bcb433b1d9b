#pragma once
// Splits one script line into words. Double quotes group words with spaces ("Menu Startowe");
// inside them \" is a quote and \\ a backslash. A word that starts with # begins a comment.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorvik::app {

struct Token {
    std::string text;
    bool quoted = false;  // the word began with a double quote: it is a text, never a number
};

struct TokenError {
    std::string message;
};

std::variant<std::vector<Token>, TokenError> tokenizeLine(std::string_view line);

}  // namespace zorvik::app

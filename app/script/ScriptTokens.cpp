#include "app/script/ScriptTokens.hpp"

#include <optional>

namespace zorvik::app {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The byte a backslash and `c` stand for, or 0.
char escaped(char c) {
    switch (c) {
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return 0;
    }
}

std::optional<char> hexByte(std::string_view two) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (two.size() != 2 || digit(two[0]) < 0 || digit(two[1]) < 0) return std::nullopt;
    return char(digit(two[0]) * 16 + digit(two[1]));
}

}  // namespace

std::variant<std::vector<Token>, TokenError> tokenizeLine(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && isSpace(line[i])) ++i;
        if (i == line.size() || line[i] == '#') return tokens;
        Token token{{}, line[i] == '"'};
        bool inQuotes = false;
        for (; i < line.size() && (inQuotes || !isSpace(line[i])); ++i) {
            char c = line[i];
            if (c == '"') {
                inQuotes = !inQuotes;
            } else if (inQuotes && c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                token.text += line[++i];
            } else if (inQuotes && c == '\\' && i + 1 < line.size() && escaped(line[i + 1])) {
                // A line break, for the texts of lists; the others for any text a recording keeps.
                token.text += escaped(line[++i]);
            } else if (inQuotes && c == '\\' && i + 3 < line.size() && line[i + 1] == 'x' && hexByte(line.substr(i + 2, 2))) {
                token.text += *hexByte(line.substr(i + 2, 2));
                i += 3;
            } else {
                token.text += c;
            }
        }
        if (inQuotes) return TokenError{"a double quote is not closed"};
        tokens.push_back(std::move(token));
    }
}

}  // namespace zorvik::app

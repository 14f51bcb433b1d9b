/*
 * Scans the line once, left to right, and returns either its words or, when a quote stays open, an
 * error instead of all of them.
 */
#include "app/script/ScriptTokens.hpp"

namespace zorvik::app {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::variant<std::vector<Token>, TokenError> tokenizeLine(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && isSpace(line[i])) ++i;
        // Tested only where a word starts, so a#b keeps its # and a quoted "#b" is a word.
        if (i == line.size() || line[i] == '#') return tokens;
        Token token{{}, line[i] == '"'};
        bool inQuotes = false;
        // Quotes may open and close within a word: a"b c"d gives the one word ab cd, and "" gives
        // a word with empty text.
        for (; i < line.size() && (inQuotes || !isSpace(line[i])); ++i) {
            char c = line[i];
            if (c == '"') {
                inQuotes = !inQuotes;
            } else if (inQuotes && c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                token.text += line[++i];
            } else if (inQuotes && c == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
                // A line break, for the texts of lists.
                token.text += '\n';
                ++i;
            } else {
                token.text += c;
            }
        }
        if (inQuotes) return TokenError{"a double quote is not closed"};
        tokens.push_back(std::move(token));
    }
}

}  // namespace zorvik::app

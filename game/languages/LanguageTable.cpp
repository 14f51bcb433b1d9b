#include "game/languages/LanguageTable.hpp"

namespace zorvik {

std::optional<std::string_view> languageCell(int column, int row) {
    if (column < 0 || column >= kLanguageColumns) return std::nullopt;
    if (row >= kOwnFirstRow && row < kOwnFirstRow + ownLanguageRows()) return ownLanguageCell(column, row);
    if (row < 0 || row >= kLanguageRows) return std::nullopt;
    return languageTable()[column][row];
}

}  // namespace zorvik

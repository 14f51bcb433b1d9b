#include "game/languages/LanguageTable.hpp"

namespace zorvik {

std::optional<std::string_view> languageCell(int column, int row) {
    if (column < 0 || column >= kLanguageColumns || row < 0) return std::nullopt;
    if (row < kLanguageRows) return languageTable()[column][row];
    const std::span<const std::string_view> own = ownLanguageColumn(column);
    if (row < kOwnFirstRow || row - kOwnFirstRow >= int(own.size())) return std::nullopt;
    return own[std::size_t(row - kOwnFirstRow)];
}

}  // namespace zorvik

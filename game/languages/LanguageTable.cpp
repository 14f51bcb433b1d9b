/*
 * Finds a text by column and row in the given table or the game's own rows, and puts English in
 * place of cells never translated.
 */
#include "game/languages/LanguageTable.hpp"

#include <string>

namespace zorvik {

std::optional<std::string_view> languageCell(int column, int row) {
    if (column < 0 || column >= kLanguageColumns || row < 0) return std::nullopt;
    if (row < kLanguageRows) return languageTable()[column][row];
    const std::span<const std::string_view> own = ownLanguageColumn(column);
    // Rows 180 to 999 belong to neither table; row 1003 is entry 3 of its own column.
    if (row < kOwnFirstRow || row - kOwnFirstRow >= int(own.size())) return std::nullopt;
    return own[std::size_t(row - kOwnFirstRow)];
}

namespace {

// Rows of the Japanese column whose cells may be their own row number only.
constexpr int kFirstUntranslatedRow = 62, kLastUntranslatedRow = 95;

// The text must equal its own row number: "70" in row 70 is replaced, "70" in row 71 stays.
bool untranslated(int column, int row, std::string_view text) {
    return column != kAprilFoolColumn && row >= kFirstUntranslatedRow && row <= kLastUntranslatedRow &&
           text == std::to_string(row);
}

}  // namespace

std::optional<std::string_view> shownLanguageCell(int column, int row) {
    std::optional<std::string_view> text = languageCell(column, row);
    if (text && untranslated(column, row, *text)) return languageCell(kEnglishColumn, row);
    return text;
}

}  // namespace zorvik

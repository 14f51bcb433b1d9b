#pragma once
// The game's table of texts: eight language columns by 180 rows, built into the program from
// assets/languages/ at build time, held once and shared by every text element; and the game's
// own rows from 1000 on, in the same columns.
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zorvik {

// Columns of the table (the stored "WybranyJezyk" is a column index) and rows per column.
inline constexpr int kLanguageColumns = 8, kLanguageRows = 180;

// Column indices, as stored under "WybranyJezyk".
inline constexpr int kPolishColumn = 0, kEnglishColumn = 1, kGermanColumn = 2, kRussianColumn = 3,
                     kCzechColumn = 4, kTurkishColumn = 5, kJapaneseColumn = 6,
                     kAprilFoolColumn = 7;

// Rows 0..99 are interface texts; row 99 + n describes buried object n (1..80).
inline constexpr int kLastRowBeforeDescriptions = 99;
// Shown instead of a description whose row would lie outside the table.
inline constexpr int kMissingDescriptionRow = 50;

using LanguageColumn = std::array<std::string_view, kLanguageRows>;
using LanguageCells = std::array<LanguageColumn, kLanguageColumns>;

// The one table; its strings are constants of the program, never read from files.
const LanguageCells& languageTable();

// The game's own texts, beside the given table and in the same columns: rows from kOwnFirstRow
// on (assets/languages/own-*.json).
inline constexpr int kOwnFirstRow = 1000;
std::span<const std::string_view> ownLanguageColumn(int column);

// The text in (column, row) of either table, or nullopt when either index lies outside both.
std::optional<std::string_view> languageCell(int column, int row);

// The text a player is shown for (column, row), of either table. The Japanese
// column holds bare row numbers where its translation never came (rows 62 to 95); such a cell
// shows the English one. The April-fool column's numbers are its joke and stay.
std::optional<std::string_view> shownLanguageCell(int column, int row);

}  // namespace zorvik

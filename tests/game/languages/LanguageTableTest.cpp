// The language table: the cells that are fixed word for word, the rules each column follows,
// and lookups outside the table.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/languages/LanguageTable.hpp"

namespace zorvik {
namespace {

// Opens with two spaces because it is joined straight onto the English description, which brings
// no gap of its own. One test builds whole cells with it, another searches cells to be sure it is
// absent.
constexpr std::string_view kDescriptionsOnlyInEnglish =
    "  (Currently descriptions only in english and polish)";
// The leading space parts it from the row number put before it: "62" and this give "62 XD - Brak
// tłumaczenia".
constexpr std::string_view kNoTranslation = " XD - Brak tłumaczenia";
// Row 100, the one that starts with "1. ". Rows below it are interface texts.
constexpr int kFirstDescriptionRow = kLastRowBeforeDescriptions + 1;

// Indexes the table with no range check, so callers must keep column and row inside
// kLanguageColumns and kLanguageRows. languageCell is the checked way in and answers with an empty
// optional instead.
std::string_view cell(int column, int row) { return languageTable()[column][row]; }

std::string_view english(int row) { return cell(kEnglishColumn, row); }

std::string_view polish(int row) { return cell(kPolishColumn, row); }

// Characters as the player sees them: UTF-8 code points, not bytes.
int codePoints(std::string_view text) {
    int count = 0;
    // A UTF-8 continuation byte has 10 as its top two bits, so masking with 0xC0 leaves 0x80 and
    // it is not counted. "ł" is the bytes C5 82: the first counts, the second does not, giving one
    // character.
    for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
    return count;
}

// One expected cell. The text views a string literal, so it stays valid for the whole run.
struct FixedCell {
    int column;
    int row;
    std::string_view text;
};

// Compared byte for byte, so trailing spaces, the uneven dots of row 50 and the spacing before
// brackets are all part of the expectation. A change to a cell listed here has to be made in the
// table and in this list together.
const FixedCell kFixedCells[] = {
    {kPolishColumn, 0, "Start"},
    {kGermanColumn, 0, "Start"},
    {kRussianColumn, 0, "Пуск"},
    {kCzechColumn, 0, "Začít"},
    {kTurkishColumn, 0, "Başlat"},
    {kJapaneseColumn, 0, "スタート"},
    {kAprilFoolColumn, 0, "STOP"},
    // The menu appends " " and the version; the Japanese and April-fool titles keep a space of
    // their own before it.
    {kPolishColumn, 3, "Zorvik - wersja"},
    {kGermanColumn, 3, "Zorvik - Version"},
    {kRussianColumn, 3, "Zorvik - версия"},
    {kCzechColumn, 3, "Zorvik - verze"},
    {kTurkishColumn, 3, "Zorvik - versiyonu"},
    {kJapaneseColumn, 3, "Zorvik - バージョン "},
    {kAprilFoolColumn, 3, "Prima aprilis! "},
    {kPolishColumn, 4,
     "Jeśli lubisz gry zręcznościowe, może wypróbujesz moją nową grę(Plexaro 3D)..."},
    {kGermanColumn, 4,
     "If you like arcade games, maybe you want to try my new game(Plexaro 3D)..."},
    {kRussianColumn, 4,
     "Если вы любите аркадные игры, может вам понравится моя новая игра (Plexaro 3D)..."},
    {kCzechColumn, 4,
     "Pokud máte rádi arkádové hry, můžete vyzkoušet moji novou hru (Plexaro 3D)..."},
    {kTurkishColumn, 4,
     "If you like arcade games, maybe you want to try my new game(Plexaro 3D)..."},
    {kJapaneseColumn, 4,
     "If you like arcade games, maybe you want to try my new game(Plexaro 3D)..."},
    {kAprilFoolColumn, 4, "Spróbuj tej głupiej gry XD (Plexaro 3D)........."},
    {kPolishColumn, 18, "Język: Polski"},
    {kEnglishColumn, 18, "Language: English"},
    {kGermanColumn, 18, "Sprache: Deutsch"},
    {kRussianColumn, 18, "Язык: русский"},
    {kCzechColumn, 18, "Jazyk: Česky"},
    {kTurkishColumn, 18, "Dil: Lehçe"},
    {kJapaneseColumn, 18, "言語: 日本語"},
    {kAprilFoolColumn, 18, "Język: Polski(bez sensu!)"},
    {kPolishColumn, 50,
     "Błąd - opis przedmiotu nie istnieje.    . .    .. .   .  .   . . .............. "
     ".......... .... ............. . ....... .............. ...... ............ ........ "
     ".............. .......... ....... ... ...... ....... ...... .............. ....... "
     ".................... ...... ........... .......... ......... ............ ......... "
     "........ ... .. ............ ........ .......... ........ ........"},
    {kGermanColumn, 50, "Fehler - Beschreibung des Objekts ist nicht geladen."},
    {kRussianColumn, 50,
     "Ошибка - описание элемента не существует ........ .......... .............. ...... "
     "............ .. ...... .............. .......... ....... ... ...... .............. "
     "....... .................... ...... .............. ......... ............ .. "
     "........ ... .. ............ ........ .......... ........ "},
    {kCzechColumn, 50, "Chyba - popis neexistuje"},
    {kTurkishColumn, 50,
     "Hata - öğe açıklaması mevcut değil. . . ... . . . . .............. .......... .... "
     ".............. .......... ...... .......... ......... ...... ...... ...... ...... "
     ".............. ....... .................... ...... ... ... ......... ......... "
     "............ ......... .. ...... ... ............ ........ .......... ........ ......."},
    {kJapaneseColumn, 50, "エラー - オブジェクトの説明がロードされていません"},
    {kAprilFoolColumn, 50, "Błąd - opis przedmiotu nie został wczytany"},
    {kPolishColumn, 62, "Witaj w grze po raz pierwszy! :)"},
    {kGermanColumn, 62, "Willkommen im Spiel zum ersten Mal! :)"},
    {kRussianColumn, 62, "Добро пожаловать в игру в первый раз! :)"},
    {kCzechColumn, 62, "Vítáme Vás poprvé ve hře! :)"},
    {kTurkishColumn, 62, "İlk kez oyuna hoş geldiniz!"},
    {kJapaneseColumn, 62, "62"},
    {kAprilFoolColumn, 62, "62 XD - Brak tłumaczenia"},
    {kPolishColumn, 100, "1. Srebrny wisior (próba 925) z kamieniem przypominającym onyx"},
    {kGermanColumn, 100,
     "1. Silver pendant (925) with onyx-like stone  (Currently descriptions only in english and "
     "polish)"},
    {kRussianColumn, 100, "1. Серебряный кулон (925) с ониксом "},
    {kCzechColumn, 100, "1. Stříbrný přívěšek s onyx připomínajícím kamenem (925)"},
    {kTurkishColumn, 100,
     "1. Silver pendant (925) with onyx-like stone  (Currently descriptions only in english and "
     "polish)"},
    {kJapaneseColumn, 100,
     "1. Silver pendant (925) with onyx-like stone  (Currently descriptions only in english and "
     "polish)"},
    {kAprilFoolColumn, 100, "1. Srebrny wisior (próba 925) z kamieniem przypominającym onyx"},
    {kGermanColumn, 101, "2. Buckle  (Currently descriptions only in english and polish)"},
    {kTurkishColumn, 95, "95 ERROR"},
    {kAprilFoolColumn, 72, "72 XD - Brak tłumaczenia "},
    {kAprilFoolColumn, 85, "85 XD - Brak tłumaczenia............. BBLLLLAAAAAAAADDD"},
    {kAprilFoolColumn, 89, "KONIEC"},
    {kAprilFoolColumn, 90,
     "90 XD - Brak tłumaczenia...................................................."},
    {kAprilFoolColumn, 91, "BŁĄDDDDDD"},
    {kAprilFoolColumn, 93, "WSZYSCYY"},
    {kAprilFoolColumn, 95, "95"},
};

TEST(LanguageTable, FixedCellsReadWordForWord) {
    for (const FixedCell& fixed : kFixedCells) {
        // The loop shares one expectation, so the trace is what tells which cell failed.
        SCOPED_TRACE(testing::Message() << "column " << fixed.column << " row " << fixed.row);
        // languageCell gives an optional. An empty one never equals a text, so a lookup that finds
        // nothing fails here without being dereferenced.
        EXPECT_EQ(languageCell(fixed.column, fixed.row), fixed.text);
    }
}

// Counts characters and not bytes, since each Cyrillic letter and most accented letters here take
// two bytes. The long runs of dots make a lost or doubled character hard to see by eye, and the
// count shows it.
TEST(LanguageTable, MissingDescriptionTextsKeepTheirLength) {
    EXPECT_EQ(codePoints(cell(kPolishColumn, kMissingDescriptionRow)), 397);
    EXPECT_EQ(codePoints(cell(kRussianColumn, kMissingDescriptionRow)), 301);
    EXPECT_EQ(codePoints(cell(kTurkishColumn, kMissingDescriptionRow)), 330);
}

TEST(LanguageTable, EnglishShowsOnlyWhereAColumnBorrowsIt) {
    // Both ends are included: range(96, 98) gives 96, 97 and 98.
    auto range = [](int first, int last) {
        std::set<int> rows;
        for (int row = first; row <= last; ++row) rows.insert(row);
        return rows;
    };
    // Each column's interface rows that are the English text; everywhere else it is its own.
    const std::vector<std::pair<int, std::set<int>>> borrowed = {
        {kPolishColumn, {0}},
        {kGermanColumn, {0, 4, 96, 99}},
        {kRussianColumn, {}},
        {kCzechColumn, {}},
        {kTurkishColumn, {4, 69, 96, 97, 98, 99}},
        {kJapaneseColumn, {4, 96, 97, 98, 99}},
        {kAprilFoolColumn, range(96, 98)},
    };
    for (const auto& [column, rows] : borrowed) {
        // Stops before the descriptions, which follow rules of their own in the next two tests.
        for (int row = 0; row < kFirstDescriptionRow; ++row) {
            SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
            // Works in both directions: a listed row must equal the English, and an unlisted row
            // must differ from it. Translating a borrowed row therefore means taking it out of the
            // list, and editing an English text can make a row match or stop matching.
            EXPECT_EQ(cell(column, row) == english(row), rows.contains(row));
        }
    }
}

TEST(LanguageTable, UntranslatedDescriptionsAreEnglishWithANote) {
    for (int column : {kGermanColumn, kTurkishColumn, kJapaneseColumn}) {
        for (int row = kFirstDescriptionRow; row < kLanguageRows; ++row) {
            SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
            // The note is added to the current English text, so a changed English description must
            // be changed in these three columns too. Row 101 in German is "2. Buckle" followed by
            // the note.
            EXPECT_EQ(cell(column, row),
                      std::string(english(row)) + std::string(kDescriptionsOnlyInEnglish));
        }
    }
}

TEST(LanguageTable, TranslatedDescriptionsAreTheirOwn) {
    for (int column : {kPolishColumn, kRussianColumn, kCzechColumn}) {
        for (int row = kFirstDescriptionRow; row < kLanguageRows; ++row) {
            SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
            // Catches a description copied from the English without the note.
            EXPECT_NE(cell(column, row), english(row));
            // Searches the whole cell, so the note may not stand in the middle of a text either.
            EXPECT_EQ(cell(column, row).find(kDescriptionsOnlyInEnglish), std::string_view::npos);
        }
    }
}

TEST(LanguageTable, EveryDescriptionStartsWithItsObjectNumber) {
    for (int column = 0; column < kLanguageColumns; ++column) {
        // Object numbers start at 1. With 180 rows and the first description in row 100 they run
        // from 1 to 80, so object 80 is in row 179.
        for (int object = 1; object <= kLanguageRows - kFirstDescriptionRow; ++object) {
            SCOPED_TRACE(testing::Message() << "column " << column << " object " << object);
            // The dot and space are part of the prefix, so object 1 does not accept a text that
            // starts with "10. ".
            const std::string prefix = std::to_string(object) + ". ";
            EXPECT_TRUE(cell(column, kLastRowBeforeDescriptions + object).starts_with(prefix));
        }
    }
}

// These cells are bare numbers in the table itself. The next test covers what is shown in their
// place, so the two have to change together.
TEST(LanguageTable, JapaneseTutorialAndServerRowsHoldTheirNumber) {
    for (int row = 62; row <= 95; ++row) {
        EXPECT_EQ(cell(kJapaneseColumn, row), std::to_string(row));
    }
}

TEST(LanguageTable, ShownJapaneseRowNumbersFallBackToEnglish) {
    for (int row = 62; row <= 95; ++row) {
        // The row is inside the table, yet the shown text is the English one: only
        // shownLanguageCell replaces the number, while the cell keeps it.
        EXPECT_EQ(shownLanguageCell(kJapaneseColumn, row), english(row)) << "row " << row;
    }
    // Every other cell is shown as the table has it: the April-fool numbers are its joke, and a
    // number followed by more text is a text.
    const std::pair<int, int> asGiven[] = {
        {kJapaneseColumn, 61}, {kJapaneseColumn, 96}, {kAprilFoolColumn, 95}, {kAprilFoolColumn, 62},
        {kTurkishColumn, 95},  {kPolishColumn, 62},   {kJapaneseColumn, 0},   {kEnglishColumn, 179},
    };
    // The Japanese rows 61 and 96 lie just outside the numbered run and check its two ends.
    // Turkish row 95 holds "95 ERROR", which starts with its row number but is not only that
    // number.
    for (const auto& [column, row] : asGiven) {
        EXPECT_EQ(shownLanguageCell(column, row), cell(column, row)) << "column " << column << " row " << row;
    }
    // Written out, because the comparison above would also hold if both the cell and the shown
    // text changed.
    EXPECT_EQ(shownLanguageCell(kAprilFoolColumn, 95), "95");
    for (int column = 0; column < kLanguageColumns; ++column) {
        for (int row = 0; row < kLanguageRows; ++row) {
            // April-fool row 95 really is shown as "95", so this column cannot take part in the
            // check.
            if (column == kAprilFoolColumn) continue;
            EXPECT_NE(shownLanguageCell(column, row), std::to_string(row)) << "column " << column << " row " << row;
        }
    }
}

TEST(LanguageTable, OwnRowsFollowTheTableInEveryColumn) {
    // The Polish column sets the length that the other columns must match, so an own row added to
    // one language has to be added to all of them.
    const std::size_t rows = ownLanguageColumn(kPolishColumn).size();
    // With no own rows the loop below would check nothing and still pass.
    ASSERT_GT(rows, 0u);
    for (int column = 0; column < kLanguageColumns; ++column) {
        ASSERT_EQ(ownLanguageColumn(column).size(), rows) << "column " << column;
        for (std::size_t i = 0; i < rows; ++i) {
            // Own rows are numbered from kOwnFirstRow, so index 0 of the column is that row.
            const int row = kOwnFirstRow + int(i);
            const std::optional<std::string_view> shown = shownLanguageCell(column, row);
            // Has to stop the test on an empty optional, because the next line dereferences it.
            ASSERT_TRUE(shown.has_value()) << "column " << column << " row " << row;
            EXPECT_FALSE(shown->empty());
            // languageCell covers the own rows as well as the table, and no own row is replaced by
            // its English text.
            EXPECT_EQ(shown, languageCell(column, row));
        }
    }
    const int pastOwn = kOwnFirstRow + int(rows);
    // One step past each edge of the own rows. The row before kOwnFirstRow and the row
    // kLanguageRows must both find nothing, so the own rows do not begin directly after the table.
    const std::pair<int, int> outside[] = {
        {0, pastOwn}, {0, kOwnFirstRow - 1}, {-1, kOwnFirstRow}, {kLanguageColumns, kOwnFirstRow}, {0, kLanguageRows},
    };
    for (const auto& [column, row] : outside) {
        EXPECT_EQ(shownLanguageCell(column, row), std::nullopt) << "column " << column << " row " << row;
    }
}

TEST(LanguageTable, AprilFoolRowsSayTheTranslationIsMissing) {
    for (int row = 62; row <= 88; ++row) {
        if (row == 72 || row == 85) continue;  // their own texts are among the fixed cells
        // Row 63, for example, must read "63 XD - Brak tłumaczenia", with no dots or space after
        // it.
        EXPECT_EQ(cell(kAprilFoolColumn, row), std::to_string(row) + std::string(kNoTranslation));
    }
    // Row 90 is the usual text followed by exactly 52 dots.
    const std::string ninety = "90" + std::string(kNoTranslation) + std::string(52, '.');
    EXPECT_EQ(cell(kAprilFoolColumn, 90), ninety);
}

TEST(LanguageTable, AprilFoolKeepsPolishDescriptionsButTheHeater) {
    // Two interface rows that this column takes over from the Polish as they are.
    for (int row : {32, 92}) {
        EXPECT_EQ(cell(kAprilFoolColumn, row), polish(row)) << "row " << row;
    }
    for (int row = kFirstDescriptionRow; row < kLanguageRows; ++row) {
        // Row 174 is object 75 (174 - 99). It must differ from the Polish, and every other
        // description must equal it, so a changed Polish description has to be changed in this
        // column too.
        EXPECT_EQ(cell(kAprilFoolColumn, row) == polish(row), row != 174) << "row " << row;
    }
}

// An empty interface cell would pass the borrowing test, since it differs from the English and so
// counts as the column's own text. Only a check like this one finds it.
TEST(LanguageTable, NoCellIsEmpty) {
    for (int column = 0; column < kLanguageColumns; ++column) {
        for (int row = 0; row < kLanguageRows; ++row) {
            EXPECT_FALSE(cell(column, row).empty()) << "column " << column << " row " << row;
        }
    }
}

TEST(LanguageTable, LookupsOutsideTheTableFindNothing) {
    // There are eight columns, so {7, 180} is the last column one row past the end. The INT_MIN
    // and INT_MAX pair would overflow if a lookup did arithmetic on the numbers before checking
    // their range.
    const std::pair<int, int> outside[] = {
        {-1, 0}, {kLanguageColumns, 0}, {0, -1}, {0, kLanguageRows}, {INT_MIN, INT_MAX}, {7, 180},
    };
    for (const auto& [column, row] : outside) {
        EXPECT_EQ(languageCell(column, row), std::nullopt) << "column " << column << " row " << row;
    }
}

TEST(LanguageTable, LookupsInsideTheTableViewTheSharedCells) {
    const std::pair<int, int> corners[] = {{0, 0}, {kLanguageColumns - 1, kLanguageRows - 1}};
    for (const auto& [column, row] : corners) {
        const std::optional<std::string_view> found = languageCell(column, row);
        ASSERT_TRUE(found.has_value()) << "column " << column << " row " << row;
        // Compares addresses, not texts: the view must point at the table's own characters. A view
        // of a temporary copy could hold the right text and be left dangling once the copy was
        // gone.
        EXPECT_EQ(found->data(), cell(column, row).data());
    }
}

}  // namespace
}  // namespace zorvik

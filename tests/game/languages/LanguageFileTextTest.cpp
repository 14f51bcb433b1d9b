// One line of an older language file, read apart from its element: line ends, the title, the
// repair offer after a cut file, and lines the file never reaches.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/languages/LanguageFileText.hpp"

using namespace zorvik;

namespace {

// Each case hands a whole file's content and a line number, counted from 1, to
// readLanguageFileLine, then compares the text to show and the number of lines counted. The cases
// sit mostly at the edges: the last line, the line right after the end, and numbers below 1. A
// second test does the same with a long generated file.
struct LineCase {
    const char* what;
    std::string content;
    int linia;
    // Without a value, the element keeps the text it has; an empty string is a result of its own.
    std::optional<std::string> text;
    // An unended last line counts too: "Start\nExit" has 2 lines, an empty file 0.
    std::size_t lines;
};

const std::string kRepair19 =
    "CLICK HERE TO TRY REPAIR ERROR WITH LANGUAGE!(KLIKNIJ TU ABY SPRÓBOWAĆ NAPRAWIĆ BŁĄD Z JĘZYKIEM)";
const std::string kRepair2 = "CLICK THIS BUTTON AND RESET FILES WITH LANGUAGES!!!(KLIKNIJ TU!!!)";

class LanguageFileTextTest : public testing::TestWithParam<LineCase> {};

TEST_P(LanguageFileTextTest, ShowsTheLineTheFileHas) {
    const LineCase& c = GetParam();
    // The version joins only a title that ends in a space, so "Zorvik - version " becomes "Zorvik
    // - version 1.2".
    const LanguageFileRead read = readLanguageFileLine(c.content, c.linia, "1.2");
    EXPECT_EQ(read.text, c.text) << c.what;
    EXPECT_EQ(read.lines, c.lines) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LanguageFileTextTest,
    testing::Values(LineCase{"a middle line", "Start\nSettings\nExit\n", 2, "Settings", 3},
                    LineCase{"CRLF ends", "Start\r\nSettings\r\n", 1, "Start", 2},
                    LineCase{"a last line without its end", "Start\nExit", 2, "Exit", 2},
                    LineCase{"the title gets the version", "Start\nZorvik - version \n", 2, "Zorvik - version 1.2", 2},
                    LineCase{"a title-like line does not", "Zorvik - version\n", 1, "Zorvik - version", 1},
                    LineCase{"right after the end reads empty", "Start\nExit\n", 3, "", 2},
                    LineCase{"line 2 after the end offers the repair", "Start\n", 2, kRepair2, 1},
                    LineCase{"line 19 after the end offers the repair", std::string(18, '\n'), 19, kRepair19, 18},
                    LineCase{"past the end keeps the element's text", "Start\n", 5, std::nullopt, 1},
                    LineCase{"an empty file", "", 1, "", 0},
                    LineCase{"no line 0", "Start\n", 0, std::nullopt, 1},
                    LineCase{"no negative line", "Start\n", -1, std::nullopt, 1}));

// Lines are counted in full: a 16-bit counter would wrap and match line 19 again at line 65,555.
TEST(LanguageFileTextTest, AVeryLongFileShowsItsOwnLine) {
    std::string content;
    for (int n = 1; n <= 65'600; ++n) content += "L" + std::to_string(n) + "\n";
    const LanguageFileRead read = readLanguageFileLine(content, 19, "");
    EXPECT_EQ(read.text, "L19");
    EXPECT_EQ(read.lines, 65'600u);
}

}  // namespace

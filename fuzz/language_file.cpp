// The older language files' reader on any file and line: a text only for a line the file reaches
// (or the one right after its end), counted lines never more than the file's line ends plus one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/Check.hpp"
#include "game/languages/LanguageFileText.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte chooses the line, -8 to 247: lines past 19 and below 1 too.
    const int linia = int(data[0]) - 8;
    const std::string_view content(reinterpret_cast<const char*>(data) + 1, size - 1);
    const zorvik::LanguageFileRead read = zorvik::readLanguageFileLine(content, linia, " 1.0");
    const auto ends = std::size_t(std::count(content.begin(), content.end(), '\n'));
    FUZZ_CHECK(read.lines == ends || read.lines == ends + 1);
    const bool reached = linia >= 1 && std::size_t(linia) <= read.lines + 1;
    FUZZ_CHECK(read.text.has_value() == reached);
    if (read.text && std::size_t(linia) <= read.lines) FUZZ_CHECK(read.text->size() <= content.size() + 4);
    return 0;
}

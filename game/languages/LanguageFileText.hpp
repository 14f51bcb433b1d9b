#pragma once
// Reading one line of an older language file, apart from the element that shows it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

struct LanguageFileRead {
    // What the element of the line shows; nothing when the file ends before the line (the element
    // keeps its text).
    std::optional<std::string> text;
    // The file's lines, "\r\n" and "\n" ends alike; a last line without its end counts.
    std::size_t lines = 0;
};

// Line `linia` (from 1) of `content`. The title line gets `wersja` appended. Right after the last
// line the file reads as "", and there lines 2 and 19 show the repair offer instead.
LanguageFileRead readLanguageFileLine(std::string_view content, int linia, std::string_view wersja);

}  // namespace zorvik

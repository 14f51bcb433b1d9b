#pragma once
// The older file-based texts: three language files of 19 lines each.
#include <array>
#include <string_view>

namespace zorvik {

inline constexpr int kLanguageFileLines = 19;

struct LanguageFile {
    std::string_view name;
    std::array<std::string_view, kLanguageFileLines> lines;
};

// "PL.jezyk", "EN.jezyk", "DE.jezyk", in the order they are written.
const std::array<LanguageFile, 3>& languageFiles();

// The title line is recognised by its exact text, trailing space included.
bool isTitleLine(std::string_view line);

}  // namespace zorvik

#pragma once
// Cutting a text into the lines it is drawn in (TextLayout.hpp places the lines it gives).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Width in pixels of one line as it will be drawn.
using MeasureLine = std::function<int(std::string_view)>;

// The text split at '\n'; with a wrap width above 0, a line wider than it is broken at the last
// space that fits (the space is dropped) or between two CJK characters, which need no space.
// A word wider than the whole width is cut where the width ends. Japanese lines never start with a
// closing mark or a small kana; a last line of one character alone takes one more along.
std::vector<std::string> layoutLines(std::string_view text, int wrapWidth, const MeasureLine& measure);

// Ideographs, kana, Hangul and their punctuation: lines break between them, and DejaVu Sans lacks them.
bool isCjk(char32_t c);

}  // namespace engine

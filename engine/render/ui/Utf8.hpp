#pragma once
// Just enough UTF-8 for typing: count, cut and drop whole characters, never half of one.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

std::size_t length(std::string_view text);
// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);
// Without its last character; empty stays empty.
std::string_view dropLast(std::string_view text);
// Without control characters (line breaks, tabs, escapes), which a one-line field does not take.
std::string printable(std::string_view text);

}  // namespace engine::utf8

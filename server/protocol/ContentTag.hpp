#pragma once
// Entity tags made from a reply's content, so that the same bytes always carry the same tag.
#include <string>
#include <string_view>

namespace zorvik::scores {

// A quoted tag of the first 128 bits of the content's SHA-256: "\"0f3a...\"".
std::string contentTag(std::string_view content);

// The tag of the gzip form of the content tagged `tag`: "\"0f3a...-gzip\"".
std::string gzipTag(const std::string& tag);

}  // namespace zorvik::scores

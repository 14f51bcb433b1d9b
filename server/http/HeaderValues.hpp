#pragma once
// Header values: the two request headers the list of every player depends on, and the small
// text helpers header handling needs.
#include <string>
#include <string_view>

namespace zorvik::scores {

// ASCII lower case, as header names compare.
std::string lowered(std::string_view text);

// Without the spaces and tabs around it.
std::string_view trimmed(std::string_view text);

// Whether an Accept-Encoding header accepts gzip ("gzip;q=0" refuses it).
bool acceptsGzip(std::string_view header);

// Whether an If-None-Match header names this entity tag (or "*"); weak tags match too.
bool matchesTag(std::string_view header, std::string_view tag);

}  // namespace zorvik::scores

#pragma once
// The two request headers the list of every player depends on.
#include <string_view>

namespace zorvik::scores {

// Whether an Accept-Encoding header accepts gzip ("gzip;q=0" refuses it).
bool acceptsGzip(std::string_view header);

// Whether an If-None-Match header names this entity tag (or "*"); weak tags match too.
bool matchesTag(std::string_view header, std::string_view tag);

}  // namespace zorvik::scores

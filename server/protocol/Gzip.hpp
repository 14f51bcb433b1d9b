#pragma once
// gzip for the one reply worth compressing, the list of every player (about 10 MB at 200,000
// players); it is compressed once per build, never per request.
#include <string>
#include <string_view>

namespace zorvik::scores {

std::string gzipOf(std::string_view text);

}  // namespace zorvik::scores

#pragma once
// Reads a file that a person names on the command line (a config, a script): only a regular file
// under a size cap, so that /dev/zero, a FIFO or a huge file is refused instead of read for ever.
#include <cstddef>
#include <optional>
#include <string>

namespace zorvik {

struct SmallFile {
    std::optional<std::string> text;
    std::string problem;  // why there is no text: "is a folder, not a file", ...
};

SmallFile readSmallFile(const std::string& path, std::size_t mostBytes);

}  // namespace zorvik

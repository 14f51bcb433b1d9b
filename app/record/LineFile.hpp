#pragma once
// A text file written in whole lines: they gather in memory and go out together, a few times a
// second, so the file always ends with a whole line however the program stops.
#include <cstdio>
#include <string>
#include <string_view>

namespace zorvik::app {

class LineFile {
public:
    // Truncates `path`; `ok()` says whether it could be opened.
    explicit LineFile(const std::string& path);
    ~LineFile();
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    bool ok() const { return file_ != nullptr; }
    // `lines` ends with a line break.
    void append(std::string_view lines);
    // Writes what has gathered.
    void flush();

private:
    std::FILE* file_;
    std::string pending_;
};

}  // namespace zorvik::app

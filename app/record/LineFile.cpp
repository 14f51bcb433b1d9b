#include "app/record/LineFile.hpp"

namespace zorvik::app {
namespace {

// Some seconds of a busy session; a larger batch goes out at once.
constexpr std::size_t kBatchBytes = 64 * 1024;

}  // namespace

LineFile::LineFile(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
    // Unbuffered: each flush is one write of whole lines, never a part of one.
    if (file_) std::setvbuf(file_, nullptr, _IONBF, 0);
}

LineFile::~LineFile() {
    flush();
    if (file_) std::fclose(file_);
}

void LineFile::append(std::string_view lines) {
    pending_ += lines;
    if (pending_.size() >= kBatchBytes) flush();
}

void LineFile::flush() {
    if (file_ && !pending_.empty()) std::fwrite(pending_.data(), 1, pending_.size(), file_);
    pending_.clear();
}

}  // namespace zorvik::app

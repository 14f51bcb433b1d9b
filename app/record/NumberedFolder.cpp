/*
 * Tries N upward from 1 and returns the first absent path: with report-1 and report-3 present,
 * that is report-2.
 */
#include "app/record/NumberedFolder.hpp"

namespace zorvik::app {

std::filesystem::path firstFreeFolder(const std::filesystem::path& dir, const std::string& prefix) {
    for (int n = 1;; ++n) {
        std::filesystem::path folder = dir / (prefix + std::to_string(n));
        std::error_code error;
        if (!std::filesystem::exists(folder, error)) return folder;
    }
}

}  // namespace zorvik::app

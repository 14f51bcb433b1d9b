#pragma once
// A new folder's name beside earlier ones of its kind: `dir`/`prefix`N with the first N from 1
// that does not exist yet (report-1, report-2, ...). Nothing is created.
#include <filesystem>
#include <string>

namespace zorvik::app {

std::filesystem::path firstFreeFolder(const std::filesystem::path& dir, const std::string& prefix);

}  // namespace zorvik::app

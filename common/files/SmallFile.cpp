/*
 * Checks the kind and size of a file before opening it, then reads it whole under the cap; each
 * refusal comes back as words that can follow the file's name.
 */
#include "common/files/SmallFile.hpp"

#include <filesystem>
#include <fstream>
#include <utility>

namespace zorvik {

SmallFile readSmallFile(const std::string& path, std::size_t mostBytes) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found || error) return {std::nullopt, "cannot be read"};
    if (status.type() == fs::file_type::directory) return {std::nullopt, "is a folder, not a file"};
    if (status.type() != fs::file_type::regular) return {std::nullopt, "is not a regular file"};
    const std::string tooLarge = "is larger than " + std::to_string(mostBytes) + " bytes";
    // If the size cannot be had, file_size returns the largest value of its type, so the file is
    // refused here too.
    if (fs::file_size(path, error) > mostBytes) return {std::nullopt, tooLarge};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, "cannot be read"};
    // Read up to one byte past the cap: the file may have grown since its size was asked.
    std::string text(mostBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the buffer ends the read early; gcount is what really arrived.
    text.resize(std::size_t(in.gcount()));
    if (text.size() > mostBytes) return {std::nullopt, tooLarge};
    return {std::move(text), {}};
}

}  // namespace zorvik

#include "engine/platform/sdl/PngSize.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

}  // namespace

std::optional<TextureSize> pngSize(const std::string& path) {
    // The signature, then the first chunk, which is the header: length, "IHDR", width, height.
    constexpr unsigned char kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    std::array<unsigned char, sizeof kStart + 8> head{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()))) return std::nullopt;
    if (std::memcmp(head.data(), kStart, sizeof kStart) != 0) return std::nullopt;
    const std::uint32_t width = bigEndian(&head[sizeof kStart]), height = bigEndian(&head[sizeof kStart + 4]);
    // The format's own bounds; anything else is a broken file, for the decoder to refuse.
    constexpr std::uint32_t kLargest = 0x7FFFFFFF;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
    return TextureSize{int(width), int(height)};
}

}  // namespace engine

#pragma once
// A PNG file's size in pixels, from its header alone: pictures are decoded when first drawn, and
// their size is wanted before (layout, hit shapes).
#include <optional>
#include <string>

#include "engine/render/RenderDevice.hpp"

namespace engine {

// Nothing when the file cannot be read or is not a PNG.
std::optional<TextureSize> pngSize(const std::string& path);

}  // namespace engine

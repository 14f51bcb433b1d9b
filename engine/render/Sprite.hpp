#pragma once
// A picture resource: a texture and its size in world units.
#include <string>

#include "engine/core/Math.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {

struct Sprite {
    std::string name;  // the resource name it was loaded by
    TextureId texture;
    Vector2 size;  // world units: picture pixels over the resources' pixels per unit
};

}  // namespace engine

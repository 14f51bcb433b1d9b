#include "engine/render/ViewAnchor.hpp"

#include <algorithm>

#include "engine/core/EngineContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"

namespace engine {

void ViewAnchor::lateUpdate() {
    Transform* parent = transform().parent();
    const Camera* camera = parent ? parent->gameObject().getComponent<Camera>() : nullptr;
    const ScreenSize screen = engine().screenSize();
    if (!camera || screen.height <= 0) return;
    const float halfHeight = camera->size, halfWidth = camera->size * float(screen.width) / float(screen.height);
    // The camera's size spans the height; on a portrait screen the shorter side is the width.
    const float shorter = std::min(1.0f, float(screen.width) / float(screen.height));
    const float zoom = referenceSize > 0 ? camera->size / referenceSize * shorter : 1;
    const float z = transform().localPosition().z;
    if (upright && !ownDegrees_) ownDegrees_ = transform().localEulerAngles().z;
    const bool tall = upright && screen.height > screen.width;
    const Vector2 at = tall ? upright->anchor : anchor, by = tall ? upright->offset : offset;
    // The covered pixels in world units: the view's height is twice the camera's size.
    const float cover = coveredTop && at.y >= 1 ? coveredTop() * 2 * halfHeight / float(screen.height) : 0.0f;
    transform().setLocalPosition(
        {(at.x * 2 - 1) * halfWidth + by.x * zoom, (at.y * 2 - 1) * halfHeight - cover + by.y * zoom, z});
    if (referenceSize > 0) transform().setLocalScale({baseScale.x * zoom, baseScale.y * zoom, baseScale.z});
    if (upright) transform().setLocalEulerAngles({0, 0, tall ? upright->degrees : *ownDegrees_});
}

}  // namespace engine

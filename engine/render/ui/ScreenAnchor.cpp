/*
 * Places the object at a fraction of the screen plus an offset, in units scaled to the screen's
 * shorter side, and redoes it when the screen or the covered top changes.
 */
#include "engine/render/ui/ScreenAnchor.hpp"

#include <algorithm>

#include "engine/core/EngineContext.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

float ScreenAnchor::coverNow() const { return coveredTop && anchor.y >= 1 ? coveredTop() : 0.0f; }

void ScreenAnchor::follow() {
    const ScreenSize screen = engine().screenSize();
    // A changed anchor or offset alone does not get past this check.
    if ((screen == applied_ && coverNow() == appliedCover_) || screen.height <= 0) return;
    apply(screen);
}

void ScreenAnchor::apply(ScreenSize screen) {
    applied_ = screen;
    appliedCover_ = coverNow();
    const float w = float(screen.width), h = float(screen.height);
    const float unit = std::min(w, h) / shortSideUnits;
    const float x = anchor.x * w + offset.x * unit, y = anchor.y * h - appliedCover_ + offset.y * unit;
    const float z = transform().localPosition().z;
    transform().setLocalPosition({x, y, z});
    // With a side margin the width follows the screen instead of `scale.x`.
    const Vector2 own{sideMargin > 0 ? w * 0.5f - sideMargin * unit : scale.x * unit, scale.y * unit};
    transform().setLocalScale({own.x, own.y, 1});
    // Undoes the stretch for children: own.x times unit / own.x is again unit.
    if (sideMargin > 0 && own.x > 0 && own.y > 0)
        for (Transform* child : transform().children()) child->setLocalScale({unit / own.x, unit / own.y, 1});
}

}  // namespace engine

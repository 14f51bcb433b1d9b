#include "game/movement/SearchPadFit.hpp"

#include <algorithm>

#include "engine/core/EngineContext.hpp"
#include "engine/core/Transform.hpp"
#include "game/movement/ScreenRegions.hpp"

namespace zorvik {

void SearchPadFit::fit() {
    const engine::ScreenSize screen = engine().screenSize();
    if (screen == fitted_ || screen.width <= 0 || screen.height <= 0) return;
    fitted_ = screen;
    const ScreenRegions regions{screen.width, screen.height};
    const float unit = float(std::min(screen.width, screen.height)) / shortSideUnits;
    // The search area reaches from four fifths of the width to the right side.
    const float areaUnits = float(screen.width - regions.fourFifths()) / unit;
    const float z = transform().localPosition().z;
    transform().setLocalPosition({-std::min(-preferredX, areaUnits / 2), y, z});
}

}  // namespace zorvik

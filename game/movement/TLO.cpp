#include "game/movement/TLO.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/shared/GroundChoice.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {
namespace {

// The second picture is drawn at this scale in x and y.
constexpr float kSecondGroundScale = 6.4f;

}  // namespace

void TLO::start() {
    spriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    if (!showsSecondGround(settings().getInt(kWybraneTlo)) || !spriteRenderer) return;
    spriteRenderer->sprite = TLO2;
    engine::Vector3 s = transform().localScale();
    transform().setLocalScale({kSecondGroundScale, kSecondGroundScale, s.z});
}

}  // namespace zorvik

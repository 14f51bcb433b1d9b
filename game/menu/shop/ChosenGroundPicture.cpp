/*
 * Reads the stored background choice on every update and puts the matching one of two sprites on
 * the object's image; without an image it does nothing.
 */
#include "game/menu/shop/ChosenGroundPicture.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/shared/GroundChoice.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

void ChosenGroundPicture::update() {
    if (auto* picture = gameObject().getComponent<engine::UiImage>())
        picture->sprite = showsSecondGround(settings().getInt(kWybraneTlo)) ? secondGround : firstGround;
}

}  // namespace zorvik

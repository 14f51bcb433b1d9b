/*
 * Adds the WyslijPlik behaviour to the support object and fills its references: two come from the
 * objects passed in, the rest from name lookups in the scene. The lookups run once, here, so the
 * named controls have to be in the scene before this call.
 */
#include "game/scenes/menu/SupportWiring.hpp"

#include <string>

#include "engine/core/Scene.hpp"
#include "game/support/DialogScript.hpp"
#include "game/support/SupportNames.hpp"
#include "game/support/WyslijPlik.hpp"

namespace zorvik::menuscene {

void attachSupport(engine::Scene& scene, engine::GameObject& support, engine::GameObject& camera,
                   engine::GameObject& controller) {
    auto named = [&](std::string_view name) { return engine::ObjectRef(scene.find(name)); };
    auto& w = support.addComponent<WyslijPlik>();
    w.kamera = camera;
    w.Funkcje = controller;
    w.kod = named(support::kCodeField);
    w.spriteRendererSTAN = named(support::kCodeIcon);
    w.PRZYCISKSPRAWDZKOD = named(support::kCheckButton);
    w.closeCodesButton = named(support::kCloseCodesButton);
    w.uploadStatus = named(support::kUploadStatus);
    w.codeStatus = named(support::kCodeStatus);
    // The report is optional; without it the support panel is still wired.
    if (engine::GameObject* report = scene.find(support::kDeviceInfoObject))
        report->addComponent<DialogScript>().O = support;
}

}  // namespace zorvik::menuscene

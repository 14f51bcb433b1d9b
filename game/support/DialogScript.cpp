/*
 * Builds the device report once, when the object awakes, and gives the same text to two receivers:
 * its own UiText, if it has one, and the object O, if that is set.
 */
#include "game/support/DialogScript.hpp"

#include "engine/render/ui/UiText.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "game/support/SupportDataFile.hpp"
#include "game/support/SupportNames.hpp"

namespace zorvik {

void DialogScript::awake() {
    engine::Services& device = engine().services();
    const std::string report = deviceReport(device.deviceFacts(), device.deviceKind(), device.systemLanguage());
    if (auto* text = gameObject().getComponent<engine::UiText>()) text->text = report;
    if (engine::GameObject* target = O.get()) sendMessage(*target, support::msg::kUstawKomunikat, report);
}

}  // namespace zorvik

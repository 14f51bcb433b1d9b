#include "game/support/CzyJestPauza.hpp"

#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "game/shared/ControllerMessages.hpp"
#include "game/support/SupportNames.hpp"

namespace zorvik {

void CzyJestPauza::start() {
    // Written by the platform right after this frame is drawn.
    engine().services().capture().request(std::string(support::kRoundScreenshot));
}

void CzyJestPauza::onAppPause(bool paused) {
    if (engine::GameObject* round = Lopatka.get())
        sendMessage(*round, paused ? controller::kAkcjaDlaHomeButtonPauza : controller::kAkcjaDlaHomeButtonPowrot);
}

}  // namespace zorvik

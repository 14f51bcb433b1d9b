#include "game/support/CzyJestPauza.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Services.hpp"
#include "game/support/SupportNames.hpp"

namespace zorvik {

void CzyJestPauza::start() {
    // Written by the platform right after this frame is drawn.
    engine().platform().services().capture().request(std::string(support::kRoundScreenshot));
}

void CzyJestPauza::onAppPause(bool paused) {
    if (engine::GameObject* round = Lopatka.get())
        sendMessage(*round, paused ? support::msg::kPauza : support::msg::kPowrot);
}

}  // namespace zorvik

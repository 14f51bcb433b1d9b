#pragma once
// One exchange of a score script, run by the client's own request routine from the behaviour's
// start call; the frames it began and ended in are noted.
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Time.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/online/ScoreRequest.hpp"

namespace onlinetest {

class OneExchange : public engine::BehaviourOf<OneExchange> {
public:
    const zorvik::scores::ScriptInfo* script = nullptr;
    std::vector<engine::FormField> fields;
    zorvik::ScoreOutcome outcome;
    std::uint64_t startFrame = 0, endFrame = 0;
    void start() override { startRoutine(run()); }

private:
    engine::Routine run() {
        startFrame = engine::Time::frameCount();
        co_await zorvik::exchange(engine().services().http(), zorvik::buildSettings(), *script, fields, outcome);
        endFrame = engine::Time::frameCount();
    }
};

}  // namespace onlinetest

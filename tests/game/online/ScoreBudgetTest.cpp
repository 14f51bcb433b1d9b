// Time budgets: counted in waits of 0.1 s with a single-precision budget, whatever the wall
// clock does; a request still running at the end is aborted and released.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/online/ScoreRequest.hpp"
#include "tests/game/online/OnlineWorld.hpp"
#include "tests/support/LoopbackHttp.hpp"

namespace onlinetest {
namespace {

using Args = std::vector<engine::MessageArg>;

// Runs one exchange from its start call and notes the frame of its outcome.
class OneExchange : public engine::BehaviourOf<OneExchange> {
public:
    const zorvik::scores::ScriptInfo* script = nullptr;
    zorvik::ScoreOutcome outcome;
    std::uint64_t endFrame = 0;
    void start() override { startRoutine(run()); }

private:
    engine::Routine run() {
        co_await zorvik::exchange(engine().services().http(), zorvik::buildSettings(), *script, {}, outcome);
        endFrame = engine::Time::frameCount();
    }
};

struct BudgetCase {
    const zorvik::scores::ScriptInfo* script;
    std::uint64_t waits;
};

TEST(ScoreBudget, ABudgetAllowsTheWaitsItsFloatCountGives) {
    engine::Log::setEcho(false);
    enginetest::SilentPort silent;
    for (BudgetCase c : {BudgetCase{&zorvik::scores::kAdvertChanceScript, 71}, {&zorvik::scores::kUpdateScoreScript, 91},
                         {&zorvik::scores::kTimeScript, 100}, {&zorvik::scores::kAllPlayersScript, 200}}) {
        OnlineWorld w(silent.base(), OnlineWorld::Client::Absent);
        engine::GameObject& o = w.world.scene().createObject("Exchange");
        OneExchange& exchange = o.addComponent<OneExchange>();
        exchange.script = c.script;
        // Unpaced: the silent server answers nothing however long the wall clock runs.
        ASSERT_TRUE(w.framesUntil([&] { return exchange.endFrame != 0; }, 500, false));
        // Started in frame 1, each wait lasts one frame of 0.1 s.
        EXPECT_EQ(exchange.endFrame, 1 + c.waits) << c.script->baseName;
        EXPECT_EQ(exchange.outcome.kind, zorvik::ScoreOutcome::Kind::TimedOut) << c.script->baseName;
        EXPECT_FALSE(w.http.pending()) << c.script->baseName << ": the request was not released";
    }
    engine::Log::setEcho(true);
}

TEST(ScoreBudget, ASilentServerTimesTheServerTimeOutAndTheAdvertChanceFallsBack) {
    engine::Log::setEcho(false);
    enginetest::SilentPort silent;
    OnlineWorld w(silent.base());
    w.frames(1, false);
    w.world.scene().sendMessage(w.menu(), "Czas");
    ASSERT_TRUE(w.framesUntil([&] { return !w.menuRecorder().of("BladWczytywaniaCzasu").empty(); }, 500, false));
    EXPECT_EQ(w.menuRecorder().of("BladWczytywaniaCzasu"), Args{true});
    EXPECT_EQ(w.menuRecorder().of("UstawSzanseNaMojaReklame"), Args{2});
    EXPECT_TRUE(w.menuRecorder().of("WczytajCzas").empty());
    ASSERT_TRUE(w.framesUntil([&] { return !w.http.pending(); }, 500, false));
    EXPECT_TRUE(w.nameLabel().received.empty());
    engine::Log::setEcho(true);
}

TEST(ScoreBudget, AScoreUpdateThatTimesOutStillGoesOnToTheNameRead) {
    engine::Log::setEcho(false);
    enginetest::LoopbackEndpoint server;
    server.answer("/rozneInfo.php", {200, "2", 0});
    // Late by far more wall time than the unpaced frames of its budget take.
    server.answer(protectedPath("ZaktualizujWynik"), {200, "", 2.0});
    server.answer(protectedPath("OdczytajDaneDoRejestracji"), {200, "Gracz", 0});
    OnlineWorld w(server.base());
    engine::Log::Capture log;
    ASSERT_TRUE(w.framesUntil([&] { return logged(log, engine::LogLevel::Info, "ZaktualizujWynik: no reply in time"); }, 500, false));
    ASSERT_TRUE(w.framesUntil([&] { return !w.nameLabel().received.empty(); }));
    EXPECT_EQ(w.nameLabel().of("ZmienJezykMessage"), Args{std::string(" Gracz")});
    engine::Log::setEcho(true);
}

TEST(ScoreBudget, ARequestDiesWithTheBehaviourThatOwnsIt) {
    enginetest::SilentPort silent;
    OnlineWorld w(silent.base());
    w.frames(2, false);
    ASSERT_TRUE(w.http.pending());
    w.world.scene().destroy(w.menu());
    w.frames(1, false);
    EXPECT_FALSE(w.http.pending());
}

}  // namespace
}  // namespace onlinetest

// A headless run never lets its clock run ahead of the wall clock while a request is pending,
// so a request's time budget lasts at least as long in real seconds.
#include <gtest/gtest.h>

#include <chrono>

#include "app/Program.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "tests/engine/TempFolder.hpp"
#include "tests/support/LoopbackHttp.hpp"

namespace onlinetest {
namespace {

// Keeps one request open for as long as it lives.
class OpenRequest : public engine::BehaviourOf<OpenRequest> {
public:
    std::string url;
    void start() override { transfer = engine().services().http().get(url); }
    std::shared_ptr<engine::HttpTransfer> transfer;
};

zorvik::app::GameDefinition gameWithRequestTo(const std::string& url) {
    zorvik::app::GameDefinition game;
    game.registerScenes = [url](engine::Engine& engine) {
        engine.registerScene("Network", [url](engine::Scene& s) { s.createObject("Network").addComponent<OpenRequest>().url = url; });
    };
    game.firstScene = "Network";
    return game;
}

TEST(HeadlessPacing, ASecondOfGameTimeTakesASecondOfWallTimeWhileARequestIsPending) {
    engine::Log::setEcho(false);
    enginetest::SilentPort silent;
    testing_support::TempFolder folder;
    folder.write("wait.zs", "wait 1\n");
    const auto began = std::chrono::steady_clock::now();
    int status = zorvik::app::runProgram({"--headless", "--script", folder.file("wait.zs"), "--data-dir",
                                          folder.file("data"), "--dt", "0.1"},
                                         gameWithRequestTo(silent.base() + "Czas.php"));
    const auto took = std::chrono::steady_clock::now() - began;
    engine::Log::setEcho(true);
    EXPECT_EQ(status, 0);
    // Ten frames of 0.1 s: the first starts at once, each later one a frame after the one before.
    EXPECT_GE(took, std::chrono::milliseconds(900));
}

}  // namespace
}  // namespace onlinetest

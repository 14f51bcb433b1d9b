// A headless run draws only the frames that a screenshot captures. Skipping the others must not
// change the game: the same round, drawn every frame and drawn only when captured, ends with the
// same scene, the same store, the same sounds and the same captured picture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GameHost.hpp"
#include "app/script/ScriptParser.hpp"
#include "app/script/ScriptRunner.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/headless/HeadlessAudioDevice.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/services/Services.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/scenes/Scenes.hpp"
#include "tests/engine/TempFolder.hpp"

namespace zorvik::app {
namespace {

// The walk of the dig scenario, a dig by hand, a capture in the middle of the find's show and one
// at the end, where the round has been saved.
constexpr const char* kRound = R"(set str POWITANIE T
set int CzasTrwania 5
set int Wykrywanie 0
frames 10
touch 0 down 500 180
frames 30
touch 0 up
touch 1 down 320 320
frames 32
touch 1 up
touch 2 down 600 40
frames 40
touch 2 up
frames 1
tap-object LopataP
frames 1
touch 0 down 454 228
frames 2
touch 0 up
wait 3
screenshot {dir}/mid.png
wait 3
tap 320 180
frames 3
expect setting zapisano T
screenshot {dir}/end.png
dump scene {dir}/scene.json
dump settings {dir}/settings.json
)";

struct RunResult {
    int status;
    std::string message, scene, settings, midShot, endShot;
    std::vector<engine::PlayedSound> sounds;
};

std::string withFolder(std::string text, const std::string& dir) {
    for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
    return text;
}

RunResult playRound(bool drawEveryFrame) {
    testing_support::TempFolder folder;
    auto parsed = parseScript(withFolder(kRound, folder.path()));
    const Script& script = std::get<Script>(parsed);
    engine::Log::Capture log;
    engine::Random::seed(38);
    engine::PosixFileSystem files(folder.path());
    engine::StoredSettings settings(files, "settings-store.json");
    engine::HeadlessPlatform platform(files, {.screen = {640, 360}, .frameDelta = 0.05, .device = {}});
    GameDefinition game{registerScenes, std::string(kFirstScene), {}, {}};
    GameHost host(platform, settings, game, ZORVIK_ASSET_DIR);
    ScriptRunner runner(host.engine(), platform, log, "POZIOM1", 0.05, FramePacer(0.05, {}));
    runner.setDrawEveryFrame(drawEveryFrame);
    RunOutcome outcome = runner.run(script);
    return {outcome.status,           outcome.message,           folder.read("scene.json"),
            folder.read("settings.json"), folder.read("mid.png"), folder.read("end.png"),
            platform.headlessAudio().played()};
}

TEST(DrawnFrames, ARoundDrawnOnlyWhenCapturedEndsAsOneDrawnEveryFrame) {
    const RunResult drawn = playRound(true);
    const RunResult captured = playRound(false);
    ASSERT_EQ(drawn.status, 0) << drawn.message;
    ASSERT_EQ(captured.status, 0) << captured.message;

    EXPECT_EQ(nlohmann::json::parse(captured.scene), nlohmann::json::parse(drawn.scene));
    EXPECT_EQ(nlohmann::json::parse(captured.settings), nlohmann::json::parse(drawn.settings));
    ASSERT_EQ(captured.sounds.size(), drawn.sounds.size());
    for (std::size_t i = 0; i < drawn.sounds.size(); ++i) {
        EXPECT_EQ(captured.sounds[i].clip, drawn.sounds[i].clip) << "sound " << i;
        EXPECT_EQ(captured.sounds[i].time, drawn.sounds[i].time) << "sound " << i;
    }
    EXPECT_FALSE(drawn.midShot.empty());
    EXPECT_TRUE(captured.midShot == drawn.midShot) << "the picture of the find on show differs";
    EXPECT_TRUE(captured.endShot == drawn.endShot) << "the picture after the dig differs";
}

// A frame that went by undrawn is never passed off as the captured one.
TEST(DrawnFrames, ACaptureAfterAnUndrawnFrameIsRefused) {
    testing_support::TempFolder folder;
    engine::Log::Capture log;
    engine::PosixFileSystem files(folder.path());
    engine::StoredSettings settings(files, "settings-store.json");
    engine::HeadlessPlatform platform(files, {.screen = {64, 36}, .frameDelta = 0.05, .device = {}});
    GameDefinition game{registerScenes, std::string(kFirstScene), {}, {}};
    GameHost host(platform, settings, game, ZORVIK_ASSET_DIR);
    engine::Engine& engine = host.engine();
    engine.startWith("Koniec gry");
    engine.step();
    EXPECT_TRUE(platform.renderDevice().capturePng(folder.file("drawn.png")));
    engine.update();
    engine.draw(false);
    EXPECT_FALSE(platform.renderDevice().capturePng(folder.file("stale.png")));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "cannot capture \"" + folder.file("stale.png") + "\": the last frame was not drawn"));
    engine.update();
    engine.drawThisFrame();
    engine.draw(false);
    EXPECT_TRUE(platform.renderDevice().capturePng(folder.file("asked.png")));
    // The game's own capture of a frame nobody sees.
    const engine::CaptureTicket ticket = platform.services().capture().request("ZrzutEkranu1.png");
    engine.update();
    engine.draw(false);
    EXPECT_EQ(platform.services().capture().result(ticket), std::optional<bool>(true));
    EXPECT_FALSE(folder.read("ZrzutEkranu1.png").empty());
}

}  // namespace
}  // namespace zorvik::app

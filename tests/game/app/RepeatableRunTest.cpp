// A run with the same seed, day and script is the same run: byte for byte the same store, scene
// dump and pictures, whatever the wall clock says. Replaying a recorded session relies on it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/Program.hpp"
#include "engine/core/Log.hpp"
#include "game/scenes/Scenes.hpp"
#include "tests/engine/TempFolder.hpp"

namespace zorvik::app {
namespace {

// The menu's start (which labels the installation), a round with a dig's swing, and its pictures.
constexpr const char* kScript = R"(set int CzasTrwania 1
set str POWITANIE T
wait 1
screenshot {dir}/menu.png
tap-object PrzyciskStartu
wait 2
touch 0 down 500 180
frames 30
touch 0 up
wait 1
screenshot {dir}/round.png
dump scene {dir}/scene.json
dump settings {dir}/store.json
)";

struct Played {
    int status;
    std::string menu, round, scene, store;
};

Played play() {
    testing_support::TempFolder folder;
    std::string script = kScript;
    for (std::size_t at; (at = script.find("{dir}")) != std::string::npos;) script.replace(at, 5, folder.path());
    folder.write("run.zs", script);
    folder.write("zorvik.toml", "[scores]\nbase_address = \"http://127.0.0.1:9/\"\n");
    GameDefinition game{registerScenes, std::string(kFirstScene), {}, {}};
    const int status = runProgram({"--headless", "--script", folder.file("run.zs"), "--data-dir", folder.file("data"),
                                   "--config", folder.file("zorvik.toml"), "--seed", "7", "--date", "2024-04-01",
                                   "--dt", "0.05", "--screen", "640x360", "--system-language", "English"},
                                  game);
    return {status, folder.read("menu.png"), folder.read("round.png"), folder.read("scene.json"),
            folder.read("store.json")};
}

TEST(RepeatableRun, TheSameSeedDayAndScriptGiveTheSameStoreSceneAndPictures) {
    engine::Log::setEcho(false);
    const Played first = play();
    // The wall clock moves on between the runs; the game's may not notice.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const Played second = play();
    engine::Log::setEcho(true);
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    EXPECT_NE(first.store.find("UZYTKOWNIK ZAREJESTROWANY 01-04-2024--00:00:0"), std::string::npos)
        << "the installation is labelled on the day given, by the game's clock: " << first.store;
    EXPECT_TRUE(first.store == second.store) << first.store << "\n" << second.store;
    EXPECT_TRUE(first.scene == second.scene) << "the scene dumps differ";
    EXPECT_FALSE(first.menu.empty());
    EXPECT_TRUE(first.menu == second.menu) << "the menu's pictures differ";
    EXPECT_TRUE(first.round == second.round) << "the round's pictures differ";
}

}  // namespace
}  // namespace zorvik::app

// The whole driver, from the command line to the exit status, on the small test game of
// DriverTestGame.hpp: 80 pixels a world unit, frames of 0.1 s.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/Program.hpp"
#include "engine/core/Log.hpp"
#include "tests/engine/TempFolder.hpp"
#include "tests/game/app/DriverTestGame.hpp"
#include "tests/support/ScopedEnvironment.hpp"

namespace zorvik::app {
namespace {

// Each test builds its own fixture, so the folder and the log capture start fresh per test but are
// shared by the runs inside it: what one run saves is on disk for the next, and a log line of an
// earlier run still answers logged(). A check that something never happened must therefore come
// before a run in which it may happen.
class ScriptRun : public ::testing::Test {
protected:
    // The echo belongs to the whole process, so TearDown has to turn it on again; otherwise the
    // tests that follow would run with it off.
    void SetUp() override { engine::Log::setEcho(false); }
    void TearDown() override { engine::Log::setEcho(true); }

    // Runs the program with exactly these arguments. gtest allows one capture of a stream at a
    // time, so calls cannot be nested, and both captures end before the return so that the test's
    // own failure messages are printed. out and err hold the text of the last call only.
    int runArgs(const std::vector<std::string>& args) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        int status = runProgram(args, drivertest::testGame());
        err = ::testing::internal::GetCapturedStderr();
        out = ::testing::internal::GetCapturedStdout();
        return status;
    }

    int run(const std::string& script, std::vector<std::string> extra = {}) {
        folder.write("test.zs", script);
        // The fixed size, step and seed make the numbers in the scripts predictable: at 80 pixels
        // a unit, 400x800 shows 5 by 10 units with its centre at pixel (200, 400), and at 0.1 s a
        // frame "wait 0.25" becomes three frames.
        std::vector<std::string> args = {"--headless", "--script", folder.file("test.zs"), "--data-dir", dataDir(),
                                         "--screen", "400x800", "--dt", "0.1", "--seed", "1"};
        args.insert(args.end(), extra.begin(), extra.end());
        return runArgs(args);
    }

    // Only builds the path and creates nothing, so a test can take the folder's absence as proof
    // that the program stopped before it set up its data.
    std::string dataDir() const { return folder.file("data"); }
    // The store as the run left it on disk.
    nlohmann::json savedStore() const { return nlohmann::json::parse(folder.read("data/settings.json")); }
    // What a failed run said, for test failure messages.
    std::string why() const { return err + (log.lines().empty() ? "" : log.lines().back().text); }
    // Matches a part of any line captured since the fixture was built, so a short fragment may be
    // met by an earlier run's line.
    bool logged(const std::string& part) const {
        for (const engine::LogLine& line : log.lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    testing_support::TempFolder folder;
    engine::Log::Capture log;
    std::string out, err;
};

// Input lines only queue; the next frame delivers them, hence the "frames 1" before each check.
// Counting frames gives the expected numbers: 2 from "frames 2" and 3 from 0.25 s rounded up, so
// the touch begins in frame 6, moves in 7 and ends in 8, and the back key arrives in 9. The send
// lines are checked with no frame between, so they act at once. A key that was never stored meets
// an expected empty text.
TEST_F(ScriptRun, EveryLineRunsInOrderAndEveryExpectationHolds) {
    int status = run(R"(# a tour of the language
set str early yes          # before the scene is built
set int Pieniadze 250
expect setting Pieniadze 250
expect setting nothing ""
frames 2
expect setting sawEarly yes
expect setting startFrame 1
expect setting lastFrame 2
wait 0.25
expect setting lastFrame 5
touch 0 down 50 60
frames 1
touch 0 move 70 60
frames 1
expect setting touchX 70
touch 0 up
frames 1
expect setting began 6
expect setting ended 8
key back
frames 1
expect setting back 9
app pause
frames 1
expect setting paused T
app resume
frames 1
expect setting paused N
send Recorder Echo "dwa słowa"
expect setting echo "dwa słowa"
expect log "Echo dwa słowa"
send Recorder EchoInt 7
expect setting echoInt 7
send Recorder EchoFloat 2.5
expect setting echoFloat 2.500000
send Recorder EchoVec vec:1,2,3
expect setting echoVec 1,2,3
expect text Label "Punkty: 0"
expect text Sign Witaj
expect exists Pad
expect missing Hidden
expect missing Nobody
expect z Sign -9.1
expect log "Scene \"Test\" loaded"
expect log "Random seed 1"
)");
    EXPECT_EQ(status, 0) << why();
    EXPECT_EQ(savedStore()["echoInt"]["value"], 7) << "the store is saved when the run ends";
}

// A tap takes two frames, so the first uses 1 and 2, the Pad's 3 and 4, the Start's 5 and 6.
// Holding for 0.5 s covers five frames, 7 to 11, and the release falls in 12. The Pad stands at x
// 2, which is pixel 200 + 2 * 80 = 360.
TEST_F(ScriptRun, TapsPressInOneFrameAndReleaseInTheNextAtTheObjectsScreenPoint) {
    int status = run(R"(
tap 10 10
expect setting began 1
expect setting ended 2
tap-object Pad
expect setting touchX 360
expect setting downFrame 3
expect setting upFrame 4
tap-object Start
expect setting touchX 100
expect setting clicks 1
hold-object Pad 0.5
expect setting downFrame 7
expect setting upFrame 12
)");
    EXPECT_EQ(status, 0) << why();
}

// The setting stays empty until Enter ends the edit, while the label follows each frame. "ó" is
// two bytes in UTF-8 and one backspace must take both: the second backspace then removes the "i",
// and "ego" gives "Kowalskego". Removing single bytes would leave the "i" in place.
TEST_F(ScriptRun, TypingGoesToTheFocusedInputFieldThroughTheFramesInput) {
    int status = run(R"(
tap 200 600
type "Jan Kowalskiy"
key backspace
frames 1
expect text Name "Jan Kowalski"
expect setting name ""
type "ó"
key backspace
key backspace
type "ego"
key enter
frames 1
expect text Name "Jan Kowalskego"
expect setting name "Jan Kowalskego"
key backspace               # the edit has ended
frames 1
expect text Name "Jan Kowalskego"
)");
    EXPECT_EQ(status, 0) << why();
}

TEST_F(ScriptRun, AFailedLineEndsTheRunNamingTheLineAndWhatWasFound) {
    struct Case {
        const char* script;
        const char* found;
    };
    // The first two cases depend on their order: they share a data folder and the second stores
    // Pieniadze, so the check that it is not stored comes first. Text that no field takes is
    // blamed on its own "type" line, not on the "frames" line after it. Beyond lies 4 units right
    // of the centre, at 200 + 4 * 80 = 520, past the 400 pixels of width.
    const Case cases[] = {
        {"expect setting Pieniadze 5", "line 1 (expect setting Pieniadze 5): \"Pieniadze\" is not stored"},
        {"set int Pieniadze 4\nexpect setting Pieniadze 5", "line 2 (expect setting Pieniadze 5): \"Pieniadze\" is \"4\""},
        {"expect text Label \"Punkty: 1\"", "\"Label\" shows \"Punkty: 0\""},
        {"expect text Pad x", "\"Pad\" has no text"},
        {"expect exists Hidden", "\"Hidden\" exists but is not active"},
        {"frames 1\n\nexpect exists Nobody", "line 3 (expect exists Nobody): no object named \"Nobody\" in scene \"Test\""},
        {"expect missing Pad", "\"Pad\" exists and is active"},
        {"expect z Sign -9", "\"Sign\" is at z -9.1"},
        {"expect log \"never said\"", "no log line equals it"},
        {"tap-object Nobody", "no object named \"Nobody\""},
        {"send Hidden Echo \"x\"", "\"Hidden\" exists but is not active"},
        {"touch 3 up", "touch 3 is not down"},
        {"touch 1 down 1 1\ntouch 1 down 2 2", "line 2 (touch 1 down 2 2): touch 1 is already down"},
        // Input that would reach nothing.
        {"type lost\nframes 1", "line 1 (type lost): no input field has the typing"},
        {"tap 200 600\ntype Jan\nkey enter\ntype more\nframes 1", "line 4 (type more): no input field has the typing"},
        {"tap 200 600\nkey enter\nframes 1\ntype late\nframes 2", "line 4 (type late): no input field has the typing"},
        {"tap-object Beyond", "line 1 (tap-object Beyond): \"Beyond\" is outside the view, at (520, 400) of a 400x800 screen"},
        {"hold-object Beyond 1", "\"Beyond\" is outside the view"},
    };
    for (const Case& c : cases) {
        std::string script = std::string(c.script) + "\nset int after 1\n";
        EXPECT_EQ(run(script), 1) << c.script;
        EXPECT_TRUE(logged(c.found)) << c.script << "\n  wanted: " << c.found << "\n  last log: " << log.lines().back().text;
        EXPECT_FALSE(savedStore().contains("after")) << "no line after the failed one runs: " << c.script;
    }
}

TEST_F(ScriptRun, ABadScriptIsRefusedBeforeAnythingRuns) {
    EXPECT_EQ(run("frames 1\njump\nframes x\n"), 2);
    EXPECT_NE(err.find("test.zs, line 2: unknown command \"jump\""), std::string::npos) << why();
    EXPECT_NE(err.find("test.zs, line 3: bad N \"x\""), std::string::npos) << why();
    // Has to stay ahead of any accepted run in this test, since such a run would make the folder.
    EXPECT_FALSE(std::filesystem::exists(dataDir())) << "not even the data folder was made";
    EXPECT_EQ(runArgs({"--headless", "--script", folder.file("absent.zs")}), 2);
    EXPECT_NE(err.find("cannot read script"), std::string::npos) << why();
}

TEST_F(ScriptRun, AFolderGivenAsTheScriptOrTheConfigIsRefused) {
    std::filesystem::create_directories(folder.file("folder"));
    struct Case {
        const char* option;
        std::vector<std::string> args;
    };
    // Each case gives the folder to one option and keeps the rest of the command line valid, so
    // the refusal has no other cause. The config case names no script, so if it were accepted the
    // game would simply play.
    const Case cases[] = {
        {"--script", {"--headless", "--script", folder.file("folder"), "--data-dir", dataDir()}},
        {"--config", {"--headless", "--config", folder.file("folder"), "--data-dir", dataDir()}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runArgs(c.args), 2) << c.option;
        EXPECT_NE(err.find(std::string(c.option) + " " + folder.file("folder") + " is a folder, not a file"),
                  std::string::npos)
            << err;
        EXPECT_FALSE(std::filesystem::exists(dataDir())) << c.option << ": nothing ran";
    }
}

// A device, a FIFO or a huge file would be read for ever, or until memory runs out.
TEST_F(ScriptRun, OnlyARegularFileUnderItsCapIsReadAsTheScriptOrTheConfig) {
    // A plain open of a FIFO for reading waits for a writer, and none comes here, so a program
    // that opened it before checking the kind of file would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(folder.file("fifo").c_str(), 0600), 0);
    // 16 << 20 is 16777216, so this file and the next are one byte over their caps, the smallest
    // size that must be refused. Filled with "#", each is one long comment, so its contents give
    // no other reason for an error.
    folder.write("huge.zs", std::string((16 << 20) + 1, '#'));
    folder.write("huge.toml", std::string((1 << 20) + 1, '#'));
    folder.write("ok.zs", "frames 1\n");
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    // The config cases also name a good script, which leaves the config as the only thing to
    // refuse.
    const Case cases[] = {
        {{"--script", "/dev/zero"}, "--script /dev/zero is not a regular file"},
        {{"--script", folder.file("fifo")}, "--script " + folder.file("fifo") + " is not a regular file"},
        {{"--script", folder.file("huge.zs")}, "cannot read script " + folder.file("huge.zs") + ": it is larger than 16777216 bytes"},
        {{"--script", folder.file("ok.zs"), "--config", "/dev/zero"}, "--config /dev/zero is not a regular file"},
        {{"--script", folder.file("ok.zs"), "--config", folder.file("fifo")}, "is not a regular file"},
        {{"--script", folder.file("ok.zs"), "--config", folder.file("huge.toml")},
         folder.file("huge.toml") + ": the file is larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--data-dir", dataDir()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(runArgs(args), 2) << c.said;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_FALSE(logged("Scene \"Test\" loaded")) << c.said << ": nothing ran";
    }
}

// Frame counts are counted in 64 bits and capped, so a huge wait is refused, never run as none.
TEST_F(ScriptRun, ALineThatWouldRunTooManyFramesIsRefusedBeforeAnythingRuns) {
    // At 0.1 s a frame these ask for 1e10, 2e9, 1e8 and 1e301 frames. The first does not fit in 32
    // bits, the second fits but is over the cap, and the last does not fit in 64 bits either, so
    // the limit has to be checked before the count becomes an integer.
    const char* cases[] = {"wait 1e9", "frames 2000000000", "hold-object Pad 1e7", "wait 1e300"};
    for (const char* line : cases) {
        EXPECT_EQ(run(std::string("frames 1\n") + line + "\n"), 2) << line;
        EXPECT_TRUE(logged("line 2 (" + std::string(line) + "): runs more than 10000000 frames of 0.1 s")) << why();
        EXPECT_FALSE(logged("Scene \"Test\" loaded")) << line << ": nothing ran";
    }
    // 1000000 s / 0.1 s is exactly the cap, which is still allowed. This run loads the scene and
    // so must follow the loop, whose checks look for that log line.
    EXPECT_EQ(run("wait 1000000\n"), 0) << "ten million frames are allowed: " << why();
}

// A script's bytes reach the terminal only as text: an escape sequence or a bell in a bad or a
// failed line is shown, not obeyed.
TEST_F(ScriptRun, ControlBytesOfABadOrFailedLineAreEchoedEscaped) {
    EXPECT_EQ(run("frames 1\njump\x1b[2J\n"), 2);
    EXPECT_NE(err.find("unknown command \"jump\\x1b[2J\""), std::string::npos) << err;
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
    // This line parses, as the control byte is only part of a setting's name, so it fails while
    // running and the text arrives by the log instead of the parser's message on stderr.
    EXPECT_EQ(run("frames 1\nexpect setting a\x07 x\n"), 1);
    EXPECT_TRUE(logged("a\\x07")) << why();
    for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.text.find('\x07'), std::string::npos) << line.text;
}

TEST_F(ScriptRun, AnUnknownSceneABadConfigOrABadOptionIsRefused) {
    EXPECT_EQ(run("frames 1\n", {"--scene", "Nowhere"}), 2);
    EXPECT_NE(err.find("no scene named \"Nowhere\" (--scene)"), std::string::npos) << why();
    EXPECT_FALSE(logged("Scene \"Nowhere\""));
    folder.write("bad.toml", "no_such_setting = 1\n");
    EXPECT_EQ(run("frames 1\n", {"--config", folder.file("bad.toml")}), 2);
    EXPECT_NE(err.find("bad.toml"), std::string::npos) << err;
    // A bad option prints the usage on stderr and gives 2, while "--help" is a request that
    // succeeds: its text goes to stdout with status 0.
    EXPECT_EQ(runArgs({"--seed", "x"}), 2);
    EXPECT_NE(err.find("usage: zorvik [--headless]"), std::string::npos) << why();
    EXPECT_EQ(runArgs({"--help"}), 0);
    EXPECT_NE(out.find("hold-object NAME SECONDS"), std::string::npos) << out;
}

TEST_F(ScriptRun, DumpsDescribeTheSceneAndTheStore) {
    std::string script = "frames 1\nset str USER \"Jan\"\ndump scene " + folder.file("scene.json") +
                         "\ndump settings " + folder.file("store.json") + "\ndump settings\n";
    ASSERT_EQ(run(script), 0) << why();

    nlohmann::json scene = nlohmann::json::parse(folder.read("scene.json"));
    EXPECT_EQ(scene["scene"], "Test");
    // The map gives lookup by name but sorts its keys, so the order of the dump is kept apart in a
    // list.
    std::map<std::string, nlohmann::json> byName;
    std::vector<std::string> order;
    for (const auto& o : scene["objects"]) {
        byName[o["name"]] = o;
        order.push_back(o["name"]);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Camera", "Recorder", "Pad", "Sign", "Hidden", "Beyond", "Canvas",
                                               "Start", "Name", "Label"}));
    EXPECT_EQ(byName["Camera"]["cameraSize"], 5.0);
    EXPECT_EQ(byName["Camera"]["z"], -10.0);
    // The nearest float to -9.1 widens to about -9.1000004, which is not equal to the double -9.1,
    // so this exact comparison fails unless the dump shortens the number.
    EXPECT_EQ(byName["Sign"]["z"], -9.1) << "depths read as written, not as float noise";
    EXPECT_EQ(byName["Sign"]["text"], "Witaj");
    EXPECT_EQ(byName["Sign"]["alpha"], 1.0);
    EXPECT_EQ(byName["Pad"]["x"], 2.0);
    EXPECT_EQ(byName["Pad"]["scale"], nlohmann::json::array({1.0, 1.0, 1.0}));
    EXPECT_EQ(byName["Pad"]["rotation"], 0.0);
    EXPECT_EQ(byName["Pad"]["tag"], "Untagged");
    // An object without text has no "text" key at all, whereas a missing sprite, as on Start
    // below, is written as null.
    EXPECT_FALSE(byName["Pad"].contains("text"));
    EXPECT_EQ(byName["Hidden"]["active"], false);
    EXPECT_EQ(byName["Start"]["interactable"], true);
    EXPECT_TRUE(byName["Start"]["sprite"].is_null());
    EXPECT_EQ(byName["Label"]["text"], "Punkty: 0");

    nlohmann::json store = nlohmann::json::parse(folder.read("store.json"));
    EXPECT_EQ(store["USER"], (nlohmann::json{{"kind", "str"}, {"value", "Jan"}}));
    EXPECT_EQ(store["startFrame"], (nlohmann::json{{"kind", "int"}, {"value", 1}}));
    // The whole of stdout is parsed as one JSON value, so this also fails if the run prints
    // anything else there. The two dumps are equal because no line between them changes the store.
    EXPECT_EQ(nlohmann::json::parse(out), store) << "without a file the dump goes to stdout";
}

// Frames 1 and 2 run, then the quit is delivered in frame 3, the first of the five asked for. The
// other four are skipped without an error, and the expectations after them are still evaluated.
TEST_F(ScriptRun, AfterTheGameQuitsNoFrameRunsButChecksDo) {
    EXPECT_EQ(run("frames 2\napp quit\nframes 5\nexpect setting quit T\nexpect setting lastFrame 3\n"), 0) << why();
}

TEST_F(ScriptRun, AScreenshotHoldsTheFinishedFrame) {
    EXPECT_EQ(run("screenshot " + folder.file("early.png") + "\n"), 1) << "no frame is finished yet";
    EXPECT_TRUE(logged("could not write " + folder.file("early.png")));
    ASSERT_EQ(run("frames 1\nscreenshot " + folder.file("shot.png") + "\n"), 0) << why();
    // These eight bytes are the PNG signature, so the check shows that a PNG was written, not what
    // it pictures.
    EXPECT_EQ(folder.read("shot.png").substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

// Only captured frames are drawn; whatever ran last before a screenshot is the one drawn.
TEST_F(ScriptRun, EveryWayOfRunningFramesLeavesTheCapturedFrameDrawn) {
    // The frame to draw must be known before it runs, so the count has to be of frames that really
    // run. A tap ends on its release frame, "hold-object Start 0.3" on the one after its three
    // held frames, and after "app quit" the last is frame 3, not 7.
    const char* cases[] = {
        "frames 3\nset int x 1\nexpect setting x 1\n",
        "wait 0.3\n",
        "tap 50 60\n",
        "tap-object Start\n",
        "hold-object Start 0.3\n",
        "frames 2\napp quit\nframes 5\n",
        "frames 2\nscreenshot {first}\nframes 1\n",
        // Lines that run no frame leave the frame before them the captured one.
        "frames 2\nwait 0\n",
        "frames 2\nframes 0\nset int x 1\n",
    };
    for (std::string script : cases) {
        if (auto at = script.find("{first}"); at != std::string::npos) script.replace(at, 7, folder.file("first.png"));
        // Without this, the picture left by the previous case would satisfy the check below.
        std::filesystem::remove(folder.file("shot.png"));
        EXPECT_EQ(run(script + "screenshot " + folder.file("shot.png") + "\n"), 0) << script << why();
        EXPECT_EQ(folder.read("shot.png").substr(0, 4), "\x89PNG") << script;
    }
}

TEST_F(ScriptRun, WithoutADisplayTheWindowIsRefusedNamingHeadless) {
    testing_support::ScopedEnvironment environment;
    // SDL's dummy audio driver needs no sound device, so the missing display is what stops the
    // run.
    environment.withoutDisplay().set("SDL_AUDIODRIVER", "dummy");
    // With no "--headless" the program must open a window. It fails with 1 and does not fall back
    // to running unseen.
    EXPECT_EQ(runArgs({"--data-dir", dataDir()}), 1);
    EXPECT_TRUE(logged("there is no display")) << why();
    EXPECT_TRUE(logged("--headless")) << why();
    EXPECT_FALSE(logged("Scene \"")) << "no scene was played unseen";
}

// Ten seconds at 0.1 s make 100 frames. The quit is then delivered like other input, in a frame of
// its own, and that makes 101.
TEST_F(ScriptRun, WithoutAScriptTheGamePlaysTenSecondsAndQuitsAsAClosedWindowWould) {
    EXPECT_EQ(runArgs({"--headless", "--data-dir", dataDir(), "--dt", "0.1"}), 0) << why();
    nlohmann::json store = savedStore();
    EXPECT_EQ(store["quit"]["value"], "T");
    EXPECT_EQ(store["lastFrame"]["value"], 101) << "100 frames of play and the one that delivers the quit";
}

}  // namespace
}  // namespace zorvik::app

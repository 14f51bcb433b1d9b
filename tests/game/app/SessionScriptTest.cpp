// The recording's script: each input as the line that queues it, frames folded into runs, and
// whatever it writes read back by the script language as the same values.
#include "app/record/SessionScript.hpp"

#include <gtest/gtest.h>

#include "app/record/ScriptWords.hpp"
#include "app/script/ScriptParser.hpp"
#include "app/script/ScriptTokens.hpp"
#include "engine/core/FrameTime.hpp"

namespace zorvik::app {
namespace {

using engine::PointerEvent;
using Kind = engine::PointerEvent::Kind;

// The length given in the header. Measured lengths are rounded to 0.01 ms, so 16.67 ms becomes
// 0.01667 s and never equals this value; that difference decides between a "frames" and a
// "timed-frames" line.
constexpr double kFrame = 1.0 / 60;

// A recorder of a 1280x720 session whose lines after the header are kept.
struct Recording {
    std::string text;
    bool headerSeen = false;
    // Declared last because members are built in order: text and headerSeen must exist before the
    // script can call the writer. The writer holds this object's address, so a Recording must not
    // be copied or moved.
    SessionScript script{[this](std::string_view lines) {
                             // The first call is taken to be the header and dropped whole; the
                             // flag is set after the test so that only later calls are kept.
                             if (headerSeen) text += lines;
                             headerSeen = true;
                         },
                         SessionStart{{"--seed", "5"}, kFrame, {1280, 720}, "", ""}};

    void frame(engine::PlatformEvents events = {}, double seconds = kFrame) { script.frame(seconds, events, {1280, 720}); }
    // Runs are held back while they can still grow, so text lacks the last lines until finish()
    // writes them.
    std::string finished() {
        script.finish();
        return text;
    }
};

engine::PlatformEvents pointers(std::vector<PointerEvent> list) {
    engine::PlatformEvents events;
    events.pointers = std::move(list);
    return events;
}

// The "frames 2" after the press counts the press's own frame and the quiet one after it. The
// input line closes the run of five before it, since it must be read before the frame it belongs
// to.
TEST(SessionScript, QuietFramesFoldIntoOneRunAndInputComesBeforeItsFrame) {
    Recording r;
    for (int i = 0; i < 5; ++i) r.frame();
    r.frame(pointers({{Kind::Down, 0, {640, 360}}}));
    r.frame();
    r.frame(pointers({{Kind::Up, 0, {640, 360}}}));
    EXPECT_EQ(r.finished(), "frames 5\ntouch 0 down 640 360\nframes 2\ntouch 0 up 640 360\nframes 1\n");
}

// A "moves" line holds one point for each frame of the run after it, here three points for "frames
// 3". The press and the release keep lines of their own.
TEST(SessionScript, AFingerMovingEveryFrameIsOneMovesLineForItsRun) {
    Recording r;
    r.frame(pointers({{Kind::Down, 0, {10, 20}}}));
    for (int i = 1; i <= 3; ++i) r.frame(pointers({{Kind::Move, 0, {10.0f + float(i), 20.5f}}}));
    r.frame(pointers({{Kind::Up, 0, {13, 20.5f}}}));
    EXPECT_EQ(r.finished(),
              "touch 0 down 10 20\nframes 1\nmoves 0 11,20.5 12,20.5 13,20.5\nframes 3\ntouch 0 up 13 20.5\nframes 1\n");
}

// 0.0171234 s is 17.1234 ms, rounded to 17.12. The 70 frames split into 64 and 6, hence two lines.
// The last check compares doubles exactly, since a replay must step by the very length that was
// recorded.
TEST(SessionScript, MeasuredFrameLengthsAreWrittenExactlyAndLongRunsSplit) {
    Recording r;
    const double measured = engine::quantisedFrameSeconds(0.0171234);
    for (int i = 0; i < 70; ++i) r.frame({}, measured);
    const std::string text = r.finished();
    EXPECT_EQ(text.find("timed-frames 17.12 17.12"), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "64 frames a line:\n" << text;
    EXPECT_EQ(*engine::frameSecondsFromMilliseconds("17.12"), measured);
}

// Written as 16.67 ms, the two middle frames would replay at 0.01667 s instead of 1/60 s, so they
// have to break the timed run.
TEST(SessionScript, FramesOfTheHeadersLengthAreNeverWrittenAsMeasuredOnes) {
    Recording r;
    const double measured = engine::quantisedFrameSeconds(0.0142);
    r.frame({}, measured);
    r.frame();
    r.frame();
    r.frame({}, measured);
    EXPECT_EQ(r.finished(), "timed-frames 14.2\nframes 2\ntimed-frames 14.2\n");
}

// Held keys and the stick are states, written when they differ from the frame before; typed text,
// navigation keys and the pause are events, written when they come. The second frame repeats only
// the states and folds into the first run. The third has neither key nor stick, which gives the
// release and "stick none".
TEST(SessionScript, KeysStickScreenTypingAndTheAppAreWrittenOnceWhenTheyChange) {
    Recording r;
    engine::PlatformEvents held;
    held.heldKeys = {"W"};
    held.stick = engine::Vector2{0.5f, -1};
    held.pointers = {{Kind::Down, 100, {640, 600}, true}};  // the key's own touch is not written
    held.text = {{engine::TextEvent::Kind::Typed, "Zoë \"Z\""}, {engine::TextEvent::Kind::Enter, {}}};
    held.navigation = {engine::NavigationKey::Press};
    held.pause = true;
    r.frame(held);
    held.pointers.clear();
    held.text.clear();
    held.navigation.clear();
    held.pause = false;
    r.frame(held);
    // Called directly because the helper passes 1280x720 each time.
    r.script.frame(kFrame, {}, {720, 1280});
    EXPECT_EQ(r.finished(),
              "key hold \"W\"\nstick 0.5 -1\nkey press\ntype \"Zoë \\\"Z\\\"\"\nkey enter\napp pause\nframes 2\n"
              "screen 720x1280\nkey release \"W\"\nstick none\nframes 1\n");
}

// A frame() call opens a frame, and a reply that follows belongs to it: reply 0 comes after the
// first call and is written before the first "frames 1". A script line given at the same point
// goes after the running frame and before the next. An empty error makes an "ok" reply with the
// body; any other text makes a "fail".
TEST(SessionScript, RepliesAndScriptLinesGoBeforeTheFrameTheyCameIn) {
    Recording r;
    r.frame();
    r.script.httpReply(0, "", "12345\n");
    r.frame();
    r.script.httpReply(1, "no connection", "");
    engine::FtpResult listed{engine::FtpStatus::Done, "226", "", {"a.txt", "b c.txt"}};
    r.script.ftpReply(0, listed);
    r.script.scriptLine("set int Pieniadze 5");
    r.frame();
    EXPECT_EQ(r.finished(), "reply http 0 ok \"12345\\n\"\nframes 1\nreply http 1 fail \"no connection\"\n"
                            "reply ftp 0 done \"226\" \"\" \"a.txt\" \"b c.txt\"\nframes 1\nset int Pieniadze 5\nframes 1\n");
}

TEST(SessionScript, WhatIsNotWrittenYetCanBeReadWithoutEndingTheRecording) {
    Recording r;
    r.frame(pointers({{Kind::Down, 0, {1, 2}}}));
    r.frame();
    // unfinished() only looks: it neither writes the pending run nor drops it, so the next frame
    // still joins and the end result is one run of three.
    EXPECT_EQ(r.text + r.script.unfinished(), "touch 0 down 1 2\nframes 1\n") << "the frame now running is left out";
    r.frame();
    EXPECT_EQ(r.finished(), "touch 0 down 1 2\nframes 3\n");
}

// A drag's frames join its run as they come; what then comes in the same frame, or what is read
// before it ends, sees the frame as it would have been written alone.
TEST(SessionScript, ADragsFrameWithAReplyOrAnotherFingerIsWrittenAsOnItsOwn) {
    Recording r;
    const auto move = [](int id, float x) { return PointerEvent{Kind::Move, id, {x, 5}}; };
    // A reply has to stand directly before its frame, which a shared "moves" line cannot show, so
    // the frame at 4 leaves the drag and becomes a "touch 0 move". A second finger starts a new
    // run with a line for each finger, and the flagged touch of finger 1 is left out, which starts
    // another.
    r.frame(pointers({{Kind::Down, 0, {1, 5}}}));
    r.frame(pointers({move(0, 2)}));
    r.frame(pointers({move(0, 3)}));
    EXPECT_EQ(r.script.unfinished(), "moves 0 2,5\nframes 1\n") << "the frame now running is left out";
    r.frame(pointers({move(0, 4)}));
    r.script.httpReply(0, "", "ok");
    r.frame(pointers({move(0, 5)}));
    r.frame(pointers({move(0, 6), move(1, 9)}));
    r.frame(pointers({move(0, 7), move(1, 8)}));
    r.frame(pointers({move(0, 8), {Kind::Move, 1, {7, 5}, true}}));
    r.frame({}, engine::quantisedFrameSeconds(0.02));
    EXPECT_EQ(r.finished(), "touch 0 down 1 5\nframes 1\nmoves 0 2,5 3,5\nframes 2\n"
                            "touch 0 move 4 5\nreply http 0 ok \"ok\"\nframes 1\nmoves 0 5,5\nframes 1\n"
                            "moves 0 6,5 7,5\nmoves 1 9,5 8,5\nframes 2\nmoves 0 8,5\nframes 1\ntimed-frames 20\n");

    // A window's drag: each frame of its own length, 64 frames a line at most.
    Recording measured;
    measured.frame(pointers({{Kind::Down, 0, {0, 5}}}), 0.015);
    // Odd frames last 15 ms and even ones 16.67 ms. The 66 moves split into 64 and 2, each part a
    // "moves" and a "timed-frames" line; with the press and its own frame that makes the six lines
    // counted below.
    for (int i = 1; i <= 66; ++i) measured.frame(pointers({move(0, float(i))}), i % 2 ? 0.015 : 0.01667);
    const std::string text = measured.finished();
    EXPECT_EQ(text.rfind("touch 0 down 0 5\ntimed-frames 15\nmoves 0 1,5 2,5 3,5 ", 0), 0u) << text;
    EXPECT_NE(text.find(" 63,5 64,5\ntimed-frames 15 16.67 15 "), std::string::npos) << text;
    const std::string end = " 16.67\nmoves 0 65,5 66,5\ntimed-frames 15 16.67\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6) << text;
}

TEST(ScriptWords, TextsAndNumbersReadBackAsTheSameValues) {
    // The fourth text contains a zero byte, so its length of 13 is given; without it the string
    // would end there.
    for (std::string text : {std::string("plain"), std::string("quote \" and \\ back"), std::string("lines\nand\ttabs\r"),
                             std::string("bytes \x01\x7f\x00 end", 13), std::string("Zoë 名前")}) {
        auto tokens = std::get<std::vector<Token>>(tokenizeLine("type " + quotedWord(text)));
        // Two tokens mean that the quoted text stayed one word despite its spaces, line breaks and
        // quotes. It is asserted because the next line indexes the second token.
        ASSERT_EQ(tokens.size(), 2u);
        EXPECT_EQ(tokens[1].text, text);
    }
    EXPECT_EQ(std::strtod(doubleWord(1.0 / 60).c_str(), nullptr), 1.0 / 60);
    for (engine::FtpStatus status : {engine::FtpStatus::Done, engine::FtpStatus::TimedOut, engine::FtpStatus::Failed})
        EXPECT_EQ(ftpStatusFromWord(ftpStatusWord(status)), status);
}

TEST(FrameTime, MillisecondTextsReadBackExactlyAndBadOnesAreRefused) {
    // 0.00001 s is 0.01 ms, the smallest step that two decimals can hold.
    for (double seconds : {1.0 / 60, 0.0171234, 0.25, 0.00001, 0.1})
        EXPECT_EQ(*engine::frameSecondsFromMilliseconds(engine::frameMillisecondsText(seconds)),
                  engine::quantisedFrameSeconds(seconds));
    EXPECT_EQ(engine::frameMillisecondsText(0.0166667), "16.67");
    EXPECT_EQ(engine::frameMillisecondsText(0.017), "17");
    // Refused are an empty text, values not above zero, a third decimal, an exponent, a point
    // without digits on both sides, a comma and a number that is too large.
    for (std::string_view bad : {"", "0", "-1", "16.671", "1e3", ".5", "5.", "16,6", "99999999999"})
        EXPECT_FALSE(engine::frameSecondsFromMilliseconds(bad)) << bad;
}

TEST(ScriptParser, ReadsTheLinesARecordingWrites) {
    auto parsed = parseScript(
        "option --seed 5\nnetwork replay\ntouch 0 down 1 2\nmoves 0 3,4 5.5,-6\ntouch 0 up 5.5 -6\n"
        "touch 1 cancel 7 8\nkey hold Space\nkey release \"Space\"\nkey press\nstick 0.5 1\nstick none\n"
        "screen 720x1280\ntimed-frames 16.67 17\nreply http 2 ok \"body\"\nreply http 3 fail \"\"\n"
        "reply ftp 0 timed-out \"slow\" \"\"\nreply ftp 1 done \"\" \"x\" a.txt b.txt\n");
    // The message is evaluated only on failure, which matters because std::get throws when the
    // variant holds a Script.
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<std::vector<ScriptError>>(parsed).front().message;
    const auto& lines = std::get<Script>(parsed).lines;
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(std::get<cmd::Option>(lines[0].command).value, "5");
    auto moves = std::get<cmd::Moves>(lines[3].command);
    ASSERT_EQ(moves.points.size(), 2u);
    EXPECT_FLOAT_EQ(moves.points[1].y, -6);
    EXPECT_FLOAT_EQ(std::get<cmd::TouchUp>(lines[4].command).at->x, 5.5f);
    EXPECT_EQ(std::get<cmd::KeyRelease>(lines[7].command).key, "Space");
    EXPECT_FALSE(std::get<cmd::Stick>(lines[10].command).at);
    EXPECT_EQ(std::get<cmd::Resize>(lines[11].command).size, (engine::ScreenSize{720, 1280}));
    EXPECT_EQ(std::get<cmd::TimedFrames>(lines[12].command).seconds, (std::vector<double>{0.01667, 0.017}));
    EXPECT_EQ(lines[12].runs, Runs::Frames);
    EXPECT_EQ(std::get<cmd::ReplyHttp>(lines[13].command).body, "body");
    // The script gave an empty error, but an empty error stands for success in a reply, so the
    // parser puts "failed" in its place.
    EXPECT_EQ(std::get<cmd::ReplyHttp>(lines[14].command).error, "failed");
    EXPECT_EQ(std::get<cmd::ReplyFtp>(lines[15].command).result.status, engine::FtpStatus::TimedOut);
    EXPECT_EQ(std::get<cmd::ReplyFtp>(lines[16].command).result.names, (std::vector<std::string>{"a.txt", "b.txt"}));

    // Each line lacks a needed part or has a value out of range: no points, a point without y, no
    // frame lengths, a zero length or width, one stick axis, an unknown status word, no key name.
    for (std::string_view bad : {"moves 0", "moves 0 3", "timed-frames", "timed-frames 0", "screen 0x5", "stick 1",
                                 "reply ftp 0 fine \"\" \"\"", "reply http 0 maybe \"x\"", "key hold"})
        EXPECT_TRUE(std::holds_alternative<std::vector<ScriptError>>(parseScript(bad))) << bad;
}

}  // namespace
}  // namespace zorvik::app

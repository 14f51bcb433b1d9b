/*
 * Pins down the script language: which command and values a line yields, and which message a bad
 * line gets. Most cases go through only(), which parses a single line by way of parsed() and hands
 * back its command. The tests of refused lines call parseScript directly, because parsed() counts
 * a parse error as a test failure. The parser's result is either a Script or a list of errors, so
 * each test looks at one side of it.
 */
#include "app/script/ScriptParser.hpp"

#include <gtest/gtest.h>

namespace zorvik::app {
namespace {

// Fails the test on a parse error but still returns, with an empty Script, because gtest's ASSERT
// macros can't be used in a function that returns a value. Callers therefore check the number of
// lines before they index into them. Only the first error is shown.
Script parsed(std::string_view text) {
    auto result = parseScript(text);
    if (auto* errors = std::get_if<std::vector<ScriptError>>(&result)) {
        ADD_FAILURE() << "line " << errors->front().line << ": " << errors->front().message;
        return {};
    }
    return std::get<Script>(result);
}

Command only(std::string_view line) {
    Script script = parsed(line);
    if (script.lines.size() != 1) {
        ADD_FAILURE() << "expected one command from: " << line;
        return cmd::KeyBack{};
    }
    return script.lines.front().command;
}

TEST(ScriptParser, ReadsEveryCommandWithItsValues) {
    EXPECT_EQ(std::get<cmd::SetInt>(only("set int Pieniadze -250")).value, -250);
    // The quotes hold the two words together as one argument and are not part of the text.
    EXPECT_EQ(std::get<cmd::SetStr>(only("set str USER \"Jan Kowalski\"")).text, "Jan Kowalski");
    EXPECT_EQ(std::get<cmd::Frames>(only("frames 120")).count, 120);
    EXPECT_DOUBLE_EQ(std::get<cmd::Wait>(only("wait 1.5")).seconds, 1.5);
    auto down = std::get<cmd::TouchDown>(only("touch 1 down 100 250.5"));
    EXPECT_EQ(down.id, 1);
    EXPECT_FLOAT_EQ(down.x, 100);
    EXPECT_FLOAT_EQ(down.y, 250.5f);
    // Coordinates may be negative, unlike a touch's ID, which is refused below 0.
    EXPECT_FLOAT_EQ(std::get<cmd::TouchMove>(only("touch 0 move -5 7")).x, -5);
    EXPECT_EQ(std::get<cmd::TouchUp>(only("touch 3 up")).id, 3);
    EXPECT_FLOAT_EQ(std::get<cmd::Tap>(only("tap 360 640")).y, 640);
    EXPECT_EQ(std::get<cmd::TapObject>(only("tap-object \"Start Gry\"")).object, "Start Gry");
    auto hold = std::get<cmd::HoldObject>(only("hold-object Lopata 0.5"));
    EXPECT_EQ(hold.object, "Lopata");
    EXPECT_DOUBLE_EQ(hold.seconds, 0.5);
    EXPECT_TRUE(std::holds_alternative<cmd::KeyBack>(only("key back")));
    EXPECT_TRUE(std::holds_alternative<cmd::KeyBackspace>(only("key backspace")));
    EXPECT_EQ(std::get<cmd::KeyHold>(only("key hold Space")).key, "Space");
    EXPECT_EQ(std::get<cmd::KeyRelease>(only("key release StickUp")).key, "StickUp");
    EXPECT_TRUE(std::holds_alternative<cmd::KeyEnter>(only("key enter")));
    using engine::NavigationKey;
    // Only the first pair spells out its type; the braces after it take theirs from it. Tab and
    // shift-tab stand for the next and the previous widget, not for a direction.
    for (auto [line, key] : {std::pair{"key up", NavigationKey::Up}, {"key down", NavigationKey::Down},
                             {"key left", NavigationKey::Left}, {"key right", NavigationKey::Right},
                             {"key tab", NavigationKey::Next}, {"key shift-tab", NavigationKey::Previous}})
        EXPECT_EQ(std::get<cmd::KeyNavigate>(only(line)).key, key) << line;
    EXPECT_EQ(std::get<cmd::Type>(only("type \"Jan Kowalski\"")).text, "Jan Kowalski");
    // Letters beyond ASCII need no quotes and come through unchanged.
    EXPECT_EQ(std::get<cmd::Type>(only("type Żółw")).text, "Żółw");
    EXPECT_TRUE(std::holds_alternative<cmd::AppPause>(only("app pause")));
    EXPECT_TRUE(std::holds_alternative<cmd::AppResume>(only("app resume")));
    EXPECT_TRUE(std::holds_alternative<cmd::AppQuit>(only("app quit")));
    EXPECT_EQ(std::get<cmd::Screenshot>(only("screenshot shots/menu.png")).file, "shots/menu.png");
    // Without a file the command holds nullopt rather than an empty name, so whoever runs it can
    // tell the two apart.
    EXPECT_EQ(std::get<cmd::DumpSettings>(only("dump settings")).file, std::nullopt);
    EXPECT_EQ(std::get<cmd::DumpSettings>(only("dump settings out.json")).file, "out.json");
    EXPECT_EQ(std::get<cmd::DumpScene>(only("dump scene scene.json")).file, "scene.json");
    auto setting = std::get<cmd::ExpectSetting>(only("expect setting WybranyJezyk 1"));
    EXPECT_EQ(setting.key, "WybranyJezyk");
    EXPECT_EQ(setting.value, "1");
    EXPECT_EQ(std::get<cmd::ExpectText>(only("expect text Punkty \"Punkty: 0\"")).text, "Punkty: 0");
    EXPECT_EQ(std::get<cmd::ExpectExists>(only("expect exists \"Funkcje+AktualnaWersja\"")).object,
              "Funkcje+AktualnaWersja");
    // Parentheses are an ordinary part of an unquoted name.
    EXPECT_EQ(std::get<cmd::ExpectMissing>(only("expect missing Opis(Clone)")).object, "Opis(Clone)");
    EXPECT_FLOAT_EQ(std::get<cmd::ExpectZ>(only("expect z Lopata -9.1")).z, -9.1f);
    EXPECT_EQ(std::get<cmd::ExpectLog>(only(R"(expect log "Scene \"Menu Startowe\" loaded")")).text,
              "Scene \"Menu Startowe\" loaded");
    EXPECT_EQ(std::get<cmd::ExpectSound>(only("expect sound BrakPieniedzy")).clip, "BrakPieniedzy");
    // No clip is a valid form with a meaning of its own: checkSounds takes nullopt as the demand
    // that no sound was started.
    EXPECT_EQ(std::get<cmd::ExpectSound>(only("expect sound")).clip, std::nullopt);
}

// Whether a line plays frames, needs the scene or only the store comes with its command.
TEST(ScriptParser, EachLineSaysWhatItNeedsOfTheRun) {
    struct Case {
        const char* line;
        Runs runs;
    };
    // The need belongs to the whole command and not to its first word: "dump settings" does
    // without a scene while "dump scene" needs one, and "expect setting" and "expect text" differ
    // in the same way. A tap plays frames by itself, whereas a bare touch only needs the scene, so
    // a script has to follow it with frames.
    const Case cases[] = {
        {"frames 2", Runs::Frames},           {"wait 0.5", Runs::Frames},
        {"tap 1 2", Runs::Frames},            {"tap-object A", Runs::Frames},
        {"hold-object A 1", Runs::Frames},    {"set int A 1", Runs::WithoutScene},
        {"set str A b", Runs::WithoutScene},  {"dump settings", Runs::WithoutScene},
        {"expect setting A b", Runs::WithoutScene}, {"expect log x", Runs::WithoutScene},
        {"expect sound", Runs::WithoutScene}, {"key back", Runs::OnScene},
        {"touch 0 down 1 2", Runs::OnScene},  {"send A B", Runs::OnScene},
        {"screenshot a.png", Runs::OnScene},  {"dump scene", Runs::OnScene},
        {"expect text A b", Runs::OnScene},   {"app pause", Runs::OnScene},
    };
    for (const Case& c : cases) {
        Script script = parsed(c.line);
        // Stops before front() is called on the empty script that parsed() returns after an error.
        ASSERT_EQ(script.lines.size(), 1u) << c.line;
        EXPECT_EQ(script.lines.front().runs, c.runs) << c.line;
    }
}

TEST(ScriptParser, SendArgumentIsTypedByItsForm) {
    struct Case {
        const char* arg;
        engine::MessageArg expected;
    };
    // Quotes always make a text, even round 5 or int:5. A bare whole number is an int, one with a
    // point or an exponent is a float, and a prefix names the type outright, so float:3 is 3.0 and
    // not the int 3. An empty text has to be written as "" or str:, since nothing at all means no
    // argument. A vector with two numbers gets z = 0.
    const Case cases[] = {
        {"", engine::MessageArg{}},
        {"5", engine::MessageArg{5}},
        {"-12", engine::MessageArg{-12}},
        {"2.5", engine::MessageArg{2.5f}},
        {"1e3", engine::MessageArg{1000.0f}},
        {"true", engine::MessageArg{true}},
        {"\"5\"", engine::MessageArg{std::string("5")}},
        {"\"int:5\"", engine::MessageArg{std::string("int:5")}},
        {"\"\"", engine::MessageArg{std::string()}},
        {"int:7", engine::MessageArg{7}},
        {"short:-3", engine::MessageArg{short(-3)}},
        {"long:9000000000", engine::MessageArg{9000000000LL}},
        {"float:3", engine::MessageArg{3.0f}},
        {"bool:false", engine::MessageArg{false}},
        {"str:ON", engine::MessageArg{std::string("ON")}},
        {"str:\"two words\"", engine::MessageArg{std::string("two words")}},
        {"str:", engine::MessageArg{std::string()}},
        {"vec:1,2,3", engine::MessageArg{engine::Vector3{1, 2, 3}}},
        {"vec:1.5,-2", engine::MessageArg{engine::Vector3{1.5f, -2, 0}}},
    };
    for (const Case& c : cases) {
        // For the first case the line ends in a space after "Digging", which must still count as
        // no argument.
        auto send = std::get<cmd::Send>(only(std::string("send Lopata Digging ") + c.arg));
        EXPECT_EQ(send.arg, c.expected) << c.arg << " gave " << engine::describeArg(send.arg);
        EXPECT_EQ(send.object, "Lopata");
        EXPECT_EQ(send.message, "Digging");
    }
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    Script script = parsed(
        "# scene: POZIOM1\n"
        "\n"
        "   \t\n"
        "frames 2   # let the round start\n"
        "tap 1 2\r\n"
        "expect log \"a # inside quotes\"\n");
    ASSERT_EQ(script.lines.size(), 3u);
    EXPECT_EQ(script.lines[0].line, 4);
    EXPECT_EQ(script.lines[1].line, 5);
    // The carriage return of a CRLF line end is not kept in the source text.
    EXPECT_EQ(script.lines[1].source, "tap 1 2");
    EXPECT_EQ(std::get<cmd::ExpectLog>(script.lines[2].command).text, "a # inside quotes");
}

TEST(ScriptParser, QuotedTextsTakeEscapedQuotesBackslashesAndLineBreaks) {
    // The text is unescaped twice, by C++ and then by the parser. The parser sees \"Ala\" and
    // yields "Ala", sees C:\\x and yields C:\x, and turns each \n inside the quotes into a line
    // break. The last \n, outside the quotes, is the real end of the line.
    Script script = parsed("expect text Lista \"1. \\\"Ala\\\": 5\\n2. C:\\\\x\\n\"\n");
    ASSERT_EQ(script.lines.size(), 1u);
    EXPECT_EQ(std::get<cmd::ExpectText>(script.lines[0].command).text, "1. \"Ala\": 5\n2. C:\\x\n");
}

TEST(ScriptParser, RefusesBadLinesNamingLineAndProblem) {
    struct Case {
        const char* line;
        const char* problem;  // a part of the message
    };
    // Each refusal names what was expected. A known command with the wrong arguments shows its own
    // form, while an unknown second word, or none that settles the form, lists all the forms of
    // the first. Numbers must use up the whole word, so 12abc fails, and must fit their type:
    // 2147483648 is one above the largest 32-bit int, and 40000 is above a short's 32767. A bare
    // 3000000000 is refused rather than widened to a long, and inf and nan are no numbers here.
    const Case cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"\"frames\" 3", "unknown command \"frames\""},
        {"set float K 1", "unknown \"set\" command; expected set int KEY N | set str KEY TEXT"},
        {"app sleep", "unknown \"app\" command"},
        {"touch 0 sideways 1 2", "unknown \"touch\" command"},
        {"frames", "wrong number of arguments; expected frames N"},
        {"frames 1 2", "wrong number of arguments; expected frames N"},
        {"touch 0 down 5", "expected touch ID down X Y"},
        {"touch 0", "touch ID down X Y | touch ID move X Y | touch ID up"},
        {"expect text Punkty Punkty: 0", "quote a text that has spaces"},
        {"key back now", "expected key back"},
        {"key home", "unknown \"key\" command; expected key back | key hold KEY | key release KEY | key up | "
                     "key down | key left | key right | key tab | key shift-tab | key backspace | key enter"},
        {"key hold", "wrong number of arguments; expected key hold KEY"},
        {"type two words", "wrong number of arguments; expected type TEXT"},
        {"dump scene a.json b.json", "expected dump scene [FILE]"},
        {"frames many", "bad N \"many\" in \"frames N\": expected a whole number of 0 or more"},
        {"frames -1", "a whole number of 0 or more"},
        {"frames 1.5", "a whole number of 0 or more"},
        {"frames \"3\"", "a whole number of 0 or more"},
        {"set int K 2147483648", "fits 32 bits"},
        {"set int K 12abc", "bad N \"12abc\""},
        {"wait -1", "seconds of 0 or more"},
        {"wait inf", "seconds of 0 or more"},
        {"tap 1 nan", "bad Y \"nan\""},
        {"touch -1 up", "bad ID \"-1\""},
        {"hold-object Lopata soon", "bad SECONDS \"soon\""},
        {"expect z Lopata deep", "bad VALUE \"deep\""},
        {"screenshot shot.jpg", "a file name ending in .png"},
        {"send A B hello", "has no type: quote a text"},
        {"send A B it:5", "has no type"},
        {"send A B int:2.5", "is not a 32-bit int"},
        {"send A B int:3000000000", "is not a 32-bit int"},
        {"send A B short:40000", "is not a 16-bit short"},
        {"send A B 3000000000", "write long:N for larger"},
        {"send A B bool:yes", "is not a bool"},
        {"send A B vec:1", "is not a vector"},
        {"send A B vec:1,2,3,4", "is not a vector"},
        {"send A B vec:1,,3", "is not a vector"},
        {"send A B float:x", "is not a float"},
        {"expect log \"never closed", "a double quote is not closed"},
    };
    for (const Case& c : cases) {
        // The bad line comes third, after a good line and a blank one, so the expected line number
        // 3 also shows that blank lines count. The joined text is a temporary, gone after this
        // statement, so the errors must own their messages.
        auto result = parseScript(std::string("frames 1\n\n") + c.line + "\n");
        auto* errors = std::get_if<std::vector<ScriptError>>(&result);
        ASSERT_NE(errors, nullptr) << c.line;
        // Exactly one error: a bad line must not be reported twice, nor the good line before it at
        // all.
        ASSERT_EQ(errors->size(), 1u) << c.line;
        EXPECT_EQ(errors->front().line, 3) << c.line;
        EXPECT_NE(errors->front().message.find(c.problem), std::string::npos)
            << c.line << "\n  gave: " << errors->front().message;
    }
}

TEST(ScriptParser, ReportsEveryBadLineInOrder) {
    // Parsing goes on after a bad line: the first line fails on its value and the third on its
    // command, and the good one between them adds no error but still counts towards the numbering.
    auto result = parseScript("frames x\nframes 1\nfly\n");
    auto* errors = std::get_if<std::vector<ScriptError>>(&result);
    ASSERT_NE(errors, nullptr);
    ASSERT_EQ(errors->size(), 2u);
    EXPECT_EQ((*errors)[0].line, 1);
    EXPECT_EQ((*errors)[1].line, 3);
}

TEST(ScriptParser, CommandListNamesEveryCommand) {
    std::string list = scriptCommandList();
    // Searches for whole usage forms and not bare names, so the order of the arguments and the
    // brackets round an optional one are held to as well.
    for (const char* usage : {"set int KEY N", "hold-object NAME SECONDS", "send OBJECT MESSAGE [ARG]",
                              "expect z OBJECT VALUE", "expect log TEXT"})
        EXPECT_NE(list.find(usage), std::string::npos) << usage;
}

}  // namespace
}  // namespace zorvik::app

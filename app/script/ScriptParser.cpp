/*
 * Turns script text into checked commands, driven by one table of usage lines. `parseScript` cuts
 * the text into lines and tokens; `parseTokens` looks up the patterns sharing the first word and
 * takes the first whose literal words and word count fit; `build` then reads each placeholder by
 * its kind and hands the values to that pattern's builder. The usage text serves as grammar, error
 * message and command list, so its spelling matters. Problems travel back as strings and are
 * gathered for the whole text, and a script is returned only when no line failed.
 */
#include "app/script/ScriptParser.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "app/ScreenSizeText.hpp"
#include "app/record/ScriptWords.hpp"
#include "app/script/MessageArgText.hpp"
#include "common/text/Numbers.hpp"
#include "engine/core/FrameTime.hpp"

namespace zorvik::app {
namespace {

// What a placeholder of a usage line accepts.
enum class Kind { Text, Int, Count, Seconds, Coord, Finger, Float, Arg, Png, Point, Size, Milliseconds, FtpStatus };

using Value = std::variant<std::monostate, std::string, int, float, double, engine::MessageArg, engine::Vector2,
                           engine::ScreenSize, engine::FtpStatus>;

// The placeholder values of one line, in the order of the usage line.
struct Values {
    // Indexed by placeholder, literal words not counted: in `touch ID down X Y`, ID is 0 and X is
    // 1. The accessors throw `std::bad_variant_access` when a row's kinds and its builder disagree
    // on the type.
    std::vector<Value> items;
    const std::string& text(std::size_t i) const { return std::get<std::string>(items[i]); }
    std::optional<std::string> optionalText(std::size_t i) const {
        // An optional word left out leaves the list shorter, so the index itself tells whether it
        // was written.
        if (i >= items.size()) return std::nullopt;
        return text(i);
    }
    int integer(std::size_t i) const { return std::get<int>(items[i]); }
    float single(std::size_t i) const { return std::get<float>(items[i]); }
    double seconds(std::size_t i) const { return std::get<double>(items[i]); }
    engine::MessageArg arg(std::size_t i) const {
        if (i >= items.size()) return {};
        return std::get<engine::MessageArg>(items[i]);
    }
    engine::Vector2 point(std::size_t i) const { return std::get<engine::Vector2>(items[i]); }
    // The values of a last placeholder that takes any number of words ("POINT...").
    template <typename T>
    std::vector<T> rest(std::size_t from) const {
        // Stays empty when `from` is past the last value, as for an optional list with no words.
        std::vector<T> out;
        for (std::size_t i = from; i < items.size(); ++i) out.push_back(std::get<T>(items[i]));
        return out;
    }
};

// A row of the command table. `kinds` and the indexes used in `build` follow the order of the
// placeholders in `usage`, so the three change together.
struct Pattern {
    std::string_view usage;    // lower-case words are literal, the others are placeholders
    Runs runs;
    std::vector<Kind> kinds;  // one per placeholder
    std::function<Command(const Values&)> build;
};

// Row order matters, as the first row that fits wins: a `key NAME` placed before `key back` would
// take its lines. The two `touch ID up` rows stay apart by word count, 3 and 5. The table is
// static because the shapes keep pointers to its rows for the rest of the run.
const std::vector<Pattern>& patterns() {
    using K = Kind;
    using V = const Values&;
    constexpr Runs kStore = Runs::WithoutScene, kScene = Runs::OnScene, kFrames = Runs::Frames;
    static const std::vector<Pattern> table = {
        {"set int KEY N", kStore, {K::Text, K::Int}, [](V v) { return cmd::SetInt{v.text(0), v.integer(1)}; }},
        {"set str KEY TEXT", kStore, {K::Text, K::Text}, [](V v) { return cmd::SetStr{v.text(0), v.text(1)}; }},
        {"frames N", kFrames, {K::Count}, [](V v) { return cmd::Frames{v.integer(0)}; }},
        {"wait SECONDS", kFrames, {K::Seconds}, [](V v) { return cmd::Wait{v.seconds(0)}; }},
        {"touch ID down X Y", kScene, {K::Finger, K::Coord, K::Coord},
         [](V v) { return cmd::TouchDown{v.integer(0), v.single(1), v.single(2)}; }},
        {"touch ID move X Y", kScene, {K::Finger, K::Coord, K::Coord},
         [](V v) { return cmd::TouchMove{v.integer(0), v.single(1), v.single(2)}; }},
        {"touch ID up", kScene, {K::Finger}, [](V v) { return cmd::TouchUp{v.integer(0), std::nullopt}; }},
        {"touch ID up X Y", kScene, {K::Finger, K::Coord, K::Coord},
         [](V v) { return cmd::TouchUp{v.integer(0), engine::Vector2{v.single(1), v.single(2)}}; }},
        {"touch ID cancel X Y", kScene, {K::Finger, K::Coord, K::Coord},
         [](V v) { return cmd::TouchCancel{v.integer(0), {v.single(1), v.single(2)}}; }},
        {"moves ID X,Y...", kScene, {K::Finger, K::Point},
         [](V v) { return cmd::Moves{v.integer(0), v.rest<engine::Vector2>(1)}; }},
        {"tap X Y", kFrames, {K::Coord, K::Coord}, [](V v) { return cmd::Tap{v.single(0), v.single(1)}; }},
        {"tap-object NAME", kFrames, {K::Text}, [](V v) { return cmd::TapObject{v.text(0)}; }},
        {"hold-object NAME SECONDS", kFrames, {K::Text, K::Seconds},
         [](V v) { return cmd::HoldObject{v.text(0), v.seconds(1)}; }},
        {"key back", kScene, {}, [](V) { return cmd::KeyBack{}; }},
        {"key hold KEY", kScene, {K::Text}, [](V v) { return cmd::KeyHold{v.text(0)}; }},
        {"key release KEY", kScene, {K::Text}, [](V v) { return cmd::KeyRelease{v.text(0)}; }},
        {"key up", kScene, {}, [](V) { return cmd::KeyNavigate{engine::NavigationKey::Up}; }},
        {"key down", kScene, {}, [](V) { return cmd::KeyNavigate{engine::NavigationKey::Down}; }},
        {"key left", kScene, {}, [](V) { return cmd::KeyNavigate{engine::NavigationKey::Left}; }},
        {"key right", kScene, {}, [](V) { return cmd::KeyNavigate{engine::NavigationKey::Right}; }},
        {"key tab", kScene, {}, [](V) { return cmd::KeyNavigate{engine::NavigationKey::Next}; }},
        {"key shift-tab", kScene, {}, [](V) { return cmd::KeyNavigate{engine::NavigationKey::Previous}; }},
        {"key backspace", kScene, {}, [](V) { return cmd::KeyBackspace{}; }},
        {"key enter", kScene, {}, [](V) { return cmd::KeyEnter{}; }},
        {"key press", kScene, {}, [](V) { return cmd::KeyNavigate{engine::NavigationKey::Press}; }},
        {"type TEXT", kScene, {K::Text}, [](V v) { return cmd::Type{v.text(0)}; }},
        {"stick X Y", kScene, {K::Coord, K::Coord}, [](V v) { return cmd::Stick{engine::Vector2{v.single(0), v.single(1)}}; }},
        {"stick none", kScene, {}, [](V) { return cmd::Stick{std::nullopt}; }},
        {"screen WxH", kScene, {K::Size}, [](V v) { return cmd::Resize{std::get<engine::ScreenSize>(v.items[0])}; }},
        {"timed-frames MS...", kFrames, {K::Milliseconds}, [](V v) { return cmd::TimedFrames{v.rest<double>(0)}; }},
        {"option NAME VALUE", kStore, {K::Text, K::Text}, [](V v) { return cmd::Option{v.text(0), v.text(1)}; }},
        {"network replay", kStore, {}, [](V) { return cmd::NetworkReplay{}; }},
        {"reply http N ok BODY", kStore, {K::Count, K::Text}, [](V v) { return cmd::ReplyHttp{v.integer(0), {}, v.text(1)}; }},
        {"reply http N fail ERROR", kStore, {K::Count, K::Text},
         [](V v) { return cmd::ReplyHttp{v.integer(0), v.text(1).empty() ? "failed" : v.text(1), {}}; }},
        {"reply ftp N STATUS DETAIL BYTES [NAME...]", kStore, {K::Count, K::FtpStatus, K::Text, K::Text, K::Text},
         [](V v) {
             return cmd::ReplyFtp{v.integer(0), {std::get<engine::FtpStatus>(v.items[1]), v.text(2), v.text(3), v.rest<std::string>(4)}};
         }},
        {"app pause", kScene, {}, [](V) { return cmd::AppPause{}; }},
        {"app resume", kScene, {}, [](V) { return cmd::AppResume{}; }},
        {"app quit", kScene, {}, [](V) { return cmd::AppQuit{}; }},
        {"send OBJECT MESSAGE [ARG]", kScene, {K::Text, K::Text, K::Arg},
         [](V v) { return cmd::Send{v.text(0), v.text(1), v.arg(2)}; }},
        {"screenshot FILE.png", kScene, {K::Png}, [](V v) { return cmd::Screenshot{v.text(0)}; }},
        {"dump settings [FILE]", kStore, {K::Text}, [](V v) { return cmd::DumpSettings{v.optionalText(0)}; }},
        {"dump scene [FILE]", kScene, {K::Text}, [](V v) { return cmd::DumpScene{v.optionalText(0)}; }},
        {"expect setting KEY VALUE", kStore, {K::Text, K::Text},
         [](V v) { return cmd::ExpectSetting{v.text(0), v.text(1)}; }},
        {"expect text OBJECT TEXT", kScene, {K::Text, K::Text},
         [](V v) { return cmd::ExpectText{v.text(0), v.text(1)}; }},
        {"expect exists OBJECT", kScene, {K::Text}, [](V v) { return cmd::ExpectExists{v.text(0)}; }},
        {"expect missing OBJECT", kScene, {K::Text}, [](V v) { return cmd::ExpectMissing{v.text(0)}; }},
        {"expect z OBJECT VALUE", kScene, {K::Text, K::Float},
         [](V v) { return cmd::ExpectZ{v.text(0), v.single(1)}; }},
        {"expect log TEXT", kStore, {K::Text}, [](V v) { return cmd::ExpectLog{v.text(0)}; }},
        {"expect sound [CLIP]", kStore, {K::Text}, [](V v) { return cmd::ExpectSound{v.optionalText(0)}; }},
    };
    return table;
}

// A usage line split into its words: literal ones and placeholders.
struct Word {
    std::string text;
    bool literal;
    bool optional;
    bool rest;  // "X,Y...": takes every word left, at least one unless optional
};

// Cuts a usage line at single spaces: `send OBJECT MESSAGE [ARG]` gives the literal `send`, the
// placeholders OBJECT and MESSAGE, and ARG marked optional. Usages must not hold two spaces in a
// row, which would give an empty word with no `front()`.
std::vector<Word> words(std::string_view usage) {
    std::vector<Word> out;
    for (std::size_t start = 0; start < usage.size();) {
        std::size_t end = std::min(usage.find(' ', start), usage.size());
        std::string w(usage.substr(start, end - start));
        // A placeholder needs some character other than a lower-case letter or `-`; `WxH` and
        // `FILE.png` count as placeholders by their capitals.
        bool literal = std::all_of(w.begin(), w.end(), [](char c) { return std::islower(c) || c == '-'; });
        bool optional = w.front() == '[';
        // The brackets go before the dots are looked for, so `[NAME...]` ends as NAME, both
        // optional and taking the rest.
        if (optional) w = w.substr(1, w.size() - 2);
        bool rest = w.ends_with("...");
        if (rest) w.resize(w.size() - 3);
        out.push_back({w, literal, optional, rest});
        start = end + 1;
    }
    return out;
}

// A pattern with the words of its usage.
struct Shape {
    const Pattern* pattern;
    std::vector<Word> words;
};

// The patterns by their command word, in table order, split once for the whole run: a line
// looks only at the patterns of its own command.
const std::map<std::string, std::vector<Shape>, std::less<>>& shapesByCommand() {
    static const std::map<std::string, std::vector<Shape>, std::less<>> byCommand = [] {
        std::map<std::string, std::vector<Shape>, std::less<>> out;
        for (const Pattern& p : patterns()) {
            std::vector<Word> ws = words(p.usage);
            // The key is read before `ws` is moved from: since C++17 the object a method is called
            // on is evaluated before the arguments.
            out[ws[0].text].push_back({&p, std::move(ws)});
        }
        return out;
    }();
    return byCommand;
}

bool literalsMatch(const std::vector<Word>& ws, const std::vector<Token>& tokens) {
    // Compares only as many words as both have, so `touch 1` still matches the touch rows and is
    // reported as a wrong count, not as an unknown command. A quoted word never stands for a
    // literal.
    for (std::size_t i = 0; i < ws.size() && i < tokens.size(); ++i)
        if (ws[i].literal && (tokens[i].quoted || ws[i].text != tokens[i].text)) return false;
    return true;
}

// `send OBJECT MESSAGE [ARG]` needs 3 words and allows 4; `moves ID X,Y...` needs 3 and has no
// upper limit.
bool countFits(const std::vector<Word>& ws, std::size_t count) {
    std::size_t required = std::size_t(std::count_if(ws.begin(), ws.end(), [](const Word& w) { return !w.optional; }));
    return count >= required && (count <= ws.size() || ws.back().rest);
}

// The word of the usage that token `i` fills: past the end, the last one that takes the rest.
const Word& wordFor(const std::vector<Word>& ws, std::size_t i) { return ws[std::min(i, ws.size() - 1)]; }

std::optional<engine::Vector2> pointOf(const std::string& t) {
    const std::size_t comma = t.find(',');
    if (comma == std::string::npos) return std::nullopt;
    std::optional<double> x = text::parseDecimalDouble(t.substr(0, comma)),
                          y = text::parseDecimalDouble(t.substr(comma + 1));
    if (!x || !y || !std::isfinite(float(*x)) || !std::isfinite(float(*y))) return std::nullopt;
    return engine::Vector2{float(*x), float(*y)};
}

// The kinds a recording writes.
std::variant<Value, std::string> readRecordedValue(Kind kind, const Token& token) {
    const std::string& t = token.text;
    switch (kind) {
        case Kind::Point:
            if (auto p = pointOf(t)) return Value(*p);
            return std::string("expected a point X,Y, like 640,360");
        case Kind::Size:
            if (auto s = parseScreenSize(t)) return Value(*s);
            return "expected a size like 1280x720, each side from 1 to " + std::to_string(kLargestScreenSide);
        case Kind::Milliseconds:
            if (auto s = engine::frameSecondsFromMilliseconds(t)) return Value(*s);
            return std::string("expected milliseconds above 0 with at most two decimals, like 16.67");
        case Kind::FtpStatus:
            if (auto s = ftpStatusFromWord(t)) return Value(*s);
            return std::string("expected an FTP outcome: ") + ftpStatusWords();
        // `readValue` passes on only the four kinds above, so this is reached just by a new kind
        // that has been given no case in either switch.
        default: return std::string("?");
    }
}

// Reads one placeholder; returns what is wrong when the word does not fit.
std::variant<Value, std::string> readValue(Kind kind, const Token& token) {
    const std::string& t = token.text;
    // The limits are tested on the 64-bit value, before the cast to int could change it. A quoted
    // word is refused as a number, so `frames "5"` is an error.
    auto whole = [&](std::int64_t lo, std::int64_t hi) -> std::optional<int> {
        std::optional<std::int64_t> v = token.quoted ? std::nullopt : text::parseWhole<std::int64_t>(t);
        if (!v || *v < lo || *v > hi) return std::nullopt;
        return int(*v);
    };
    auto decimal = [&]() { return token.quoted ? std::nullopt : text::parseDecimalDouble(t); };
    constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
    switch (kind) {
        // The wrapping in `Value` is needed: a plain string in the result means a problem, so
        // returning `t` itself would turn a good text into an error message.
        case Kind::Text: return Value(t);
        case Kind::Int:
            if (auto v = whole(std::numeric_limits<int>::min(), kIntMax)) return Value(*v);
            return std::string("expected a whole number that fits 32 bits");
        case Kind::Count:
        case Kind::Finger:
            if (auto v = whole(0, kIntMax)) return Value(*v);
            return std::string("expected a whole number of 0 or more");
        case Kind::Seconds:
            if (auto v = decimal(); v && *v >= 0) return Value(*v);
            return std::string("expected seconds of 0 or more, like 1.5");
        case Kind::Coord:
        case Kind::Float:
            // Both kinds become a float, which the builders read with `single`; a number that
            // overflows a float is refused here.
            if (auto v = decimal(); v && std::isfinite(float(*v))) return Value(float(*v));
            return std::string("expected a number, like 12 or -3.5");
        // Gets the whole token and not just its text, because the quotes decide whether `5` is a
        // number or a string.
        case Kind::Arg: {
            auto arg = parseMessageArg(token);
            if (auto* a = std::get_if<engine::MessageArg>(&arg)) return Value(*a);
            return std::get<ArgError>(arg).message;
        }
        case Kind::Png: {
            std::string lower = t;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            // Tests a lower-case copy but returns the name as written, so `Shot.PNG` passes
            // unchanged. The length test refuses a bare `.png`.
            if (lower.size() > 4 && lower.ends_with(".png")) return Value(t);
            return std::string("expected a file name ending in .png");
        }
        default: return readRecordedValue(kind, token);
    }
}

// A command and what it needs of the run.
struct Parsed {
    Command command;
    Runs runs;
};

// Expects a line whose literals and count already fit, and stops at the first bad word. For `moves
// 1 10,20 30,40` the usage has three words, so the fourth token falls past the end and takes X,Y
// again; its slot 2 is held at kind 1, and the values are 1, (10,20) and (30,40).
std::variant<Parsed, std::string> build(const Shape& shape, const std::vector<Token>& tokens) {
    const Pattern& pattern = *shape.pattern;
    const std::vector<Word>& ws = shape.words;
    Values values;
    std::size_t slot = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Word& word = wordFor(ws, i);
        if (word.literal) continue;
        // `slot` counts placeholders and not words. A row without kinds has only literal words and
        // never gets here, so the size minus one cannot wrap.
        auto value = readValue(pattern.kinds[std::min(slot++, pattern.kinds.size() - 1)], tokens[i]);
        if (auto* problem = std::get_if<std::string>(&value))
            return "bad " + word.text + " \"" + tokens[i].text + "\" in \"" + std::string(pattern.usage) +
                   "\": " + *problem;
        values.items.push_back(std::get<Value>(value));
    }
    return Parsed{pattern.build(values), pattern.runs};
}

std::string joinUsages(const std::vector<const Shape*>& list) {
    std::string out;
    for (const Shape* s : list) out += (out.empty() ? "" : " | ") + std::string(s->pattern->usage);
    return out;
}

// Needs at least one token; `parseScript` skips lines without words. `named` holds the rows of the
// command and `shaped` those whose literals match, which narrows the message: `touch 1 hover`
// lists the touch rows, `touch 1 down 5` only `touch ID down X Y`.
std::variant<Parsed, std::string> parseTokens(const std::vector<Token>& tokens) {
    const auto& byCommand = shapesByCommand();
    const auto command = byCommand.find(tokens[0].text);
    if (tokens[0].quoted || command == byCommand.end()) return "unknown command \"" + tokens[0].text + "\"";
    std::vector<const Shape*> named, shaped;
    for (const Shape& shape : command->second) {
        named.push_back(&shape);
        if (!literalsMatch(shape.words, tokens)) continue;
        shaped.push_back(&shape);
        if (countFits(shape.words, tokens.size())) return build(shape, tokens);
    }
    if (shaped.empty()) return "unknown \"" + tokens[0].text + "\" command; expected " + joinUsages(named);
    // The hint on quoting appears only if the line is longer than every row it matched: `type
    // hello world` has 3 words against 2. For a line that is too short it would mislead.
    bool tooMany = std::all_of(shaped.begin(), shaped.end(),
                               [&](const Shape* shape) { return tokens.size() > shape->words.size(); });
    return "wrong number of arguments; expected " + joinUsages(shaped) +
           (tooMany ? " (quote a text that has spaces: \"like this\")" : "");
}

}  // namespace

// Goes on after a bad line, so one call lists the problems of the whole text, at most one for a
// line. The result is either the script or the errors, never both.
std::variant<Script, std::vector<ScriptError>> parseScript(std::string_view text) {
    Script script;
    std::vector<ScriptError> errors;
    int number = 0;
    // With `<=`, empty text and the end after a final newline count as one more empty line, which
    // has no words and is skipped. `number` is raised in the loop header so that `continue` counts
    // the line as well.
    for (std::size_t start = 0; start <= text.size(); ++number) {
        // Without the `min`, a last line with no newline would leave `end` at `npos`, and `end +
        // 1` would wrap to 0 and start over.
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view source = text.substr(start, end - start);
        // Windows line endings leave a carriage return here, which could otherwise end up in the
        // last word.
        if (source.ends_with('\r')) source.remove_suffix(1);
        start = end + 1;
        auto tokens = tokenizeLine(source);
        if (auto* bad = std::get_if<TokenError>(&tokens)) {
            errors.push_back({number + 1, bad->message});
            continue;
        }
        const auto& words = std::get<std::vector<Token>>(tokens);
        if (words.empty()) continue;
        auto command = parseTokens(words);
        if (auto* problem = std::get_if<std::string>(&command))
            errors.push_back({number + 1, *problem});
        else {
            auto& parsed = std::get<Parsed>(command);
            script.lines.push_back({number + 1, std::string(source), std::move(parsed.command), parsed.runs});
        }
    }
    if (!errors.empty()) return errors;
    return script;
}

// Built from the table the parser uses, so a new row shows in the list without further work.
std::string scriptCommandList() {
    std::string out;
    for (const Pattern& p : patterns()) out += std::string(p.usage) + "\n";
    return out;
}

}  // namespace zorvik::app

/*
 * Turns the program's arguments into a CommandLine by way of one table, optionTable(), which gives
 * an option its name, value name, reader and help text. parseCommandLine() splits an argument into
 * name and value, looks the name up, and lets the reader check the value and store it; the first
 * problem ends the parse. Rules that span several options are checked after the loop, so the order
 * of the arguments does not matter to them. optionList() prints the same table, so an option added
 * there is both parsed and listed in the help.
 */
#include "app/CommandLine.hpp"

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string_view>

#include "app/ScreenSizeText.hpp"
#include "common/text/Numbers.hpp"

namespace zorvik::app {
namespace {

// A value reader returns an empty text on success, otherwise what is wrong with the value.
using ValueReader = std::function<std::string(std::string_view value, CommandLine& out)>;

struct OptionSpec {
    std::string_view name;
    std::string_view valueName;  // empty for a flag
    ValueReader read;
    std::string_view what;  // one line for --help
};

// Makes the reader for a plain text option: the pointer to member picks the field of CommandLine
// to fill, so one function serves --script, --scene and others. An empty value is refused, as in
// --scene= with nothing behind it. The name does not clash with text::parseWhole below, since the
// lookup before :: ignores functions.
ValueReader text(std::optional<std::string> CommandLine::*field) {
    return [field](std::string_view value, CommandLine& out) -> std::string {
        if (value.empty()) return "must not be empty";
        out.*field = std::string(value);
        return {};
    };
}

std::string readSeed(std::string_view value, CommandLine& out) {
    // The parsed optional goes straight into the field, so a bad value leaves the seed empty, and
    // that emptiness is what picks the message.
    out.seed = text::parseWhole<std::uint64_t>(value);
    return out.seed ? "" : "must be a whole number from 0 to 18446744073709551615";
}

std::string readScreen(std::string_view value, CommandLine& out) {
    // Without an x the shape itself is wrong, so this message leaves the size limits out.
    if (value.find('x') == std::string_view::npos) return "must look like 720x1280";
    std::optional<engine::ScreenSize> size = parseScreenSize(value);
    if (!size) return "must look like 720x1280, each side from 1 to " + std::to_string(kLargestScreenSide);
    out.screen = ScreenOption{size->width, size->height};
    return {};
}

std::string readDt(std::string_view value, CommandLine& out) {
    // Longer frames than a second would make every timed behaviour jump; that is never a test we
    // want. Shorter than a tenth of a millisecond, a second of the game is ten thousand frames.
    std::optional<double> dt = text::parseDecimalDouble(value);
    if (!dt || *dt < 1e-4 || *dt > 1) return "must be seconds from 0.0001 to 1, like 0.0166667";
    out.dt = dt;
    return {};
}

std::string readScreenshotEvery(std::string_view value, CommandLine& out) {
    std::optional<std::int64_t> n = text::parseWhole<std::int64_t>(value);
    // The range is checked on 64 bits, so the cast to int below cannot cut the number.
    if (!n || *n < 1 || *n > 1000000) return "must be a whole number of frames from 1 to 1000000";
    out.screenshotEvery = int(*n);
    return {};
}

// "HH:MM:SS" as seconds after midnight.
std::optional<int> secondOfDay(std::string_view clock) {
    // The fixed length and colons keep the cuts below inside the text, and refuse 9:05:00, which
    // needs a leading zero.
    if (clock.size() != 8 || clock[2] != ':' || clock[5] != ':') return std::nullopt;
    std::optional<int> h = text::parseWhole<int>(clock.substr(0, 2)), m = text::parseWhole<int>(clock.substr(3, 2)),
                       s = text::parseWhole<int>(clock.substr(6, 2));
    if (!h || !m || !s || *h < 0 || *h > 23 || *m < 0 || *m > 59 || *s < 0 || *s > 59) return std::nullopt;
    // 14:05:00 gives 14 * 3600 + 5 * 60 + 0 = 50700.
    return *h * 3600 + *m * 60 + *s;
}

std::string readDate(std::string_view value, CommandLine& out) {
    // Zero, midnight, stands for a day given without a moment; an empty optional means a moment
    // was there but could not be read.
    std::optional<int> second = 0;
    // Nineteen characters with a T at index 10 are a day and a moment. The value is cut down to
    // the day, so both forms go through the same checks below.
    if (value.size() == 19 && value[10] == 'T') {
        second = secondOfDay(value.substr(11));
        value = value.substr(0, 10);
    }
    if (!second || value.size() != 10 || value[4] != '-' || value[7] != '-')
        return "must look like 2024-04-01, or 2024-04-01T14:05:00 with the moment the run starts";
    std::optional<std::int64_t> y = text::parseWhole<std::int64_t>(value.substr(0, 4));
    std::optional<std::int64_t> m = text::parseWhole<std::int64_t>(value.substr(5, 2));
    std::optional<std::int64_t> d = text::parseWhole<std::int64_t>(value.substr(8, 2));
    // Negative numbers have to go before the casts to unsigned below, where -1 would turn into a
    // huge number.
    if (!y || !m || !d || *y < 0 || *m < 0 || *d < 0) return "must look like 2024-04-01";
    std::chrono::year_month_day day{std::chrono::year(int(*y)), std::chrono::month(unsigned(*m)),
                                    std::chrono::day(unsigned(*d))};
    // Catches days that have the right form but do not exist, such as month 13 or 2023-02-29,
    // while 2024-02-29 passes.
    if (!day.ok()) return "is not a day of the calendar";
    out.date = DateOption{int(*y), int(*m), int(*d), *second};
    return {};
}

const std::vector<OptionSpec>& optionTable() {
    // Built on the first call and kept to the end of the program, so the pointers findOption()
    // hands out stay valid. An empty value name marks a flag, whose reader ignores the value it is
    // passed.
    static const std::vector<OptionSpec> table = {
        {"--help", "", [](std::string_view, CommandLine& out) { return (out.help = true, std::string()); },
         "print this help and stop"},
        {"--version", "", [](std::string_view, CommandLine& out) { return (out.version = true, std::string()); },
         "print the version and the commit it was built from, and stop"},
        {"--headless", "", [](std::string_view, CommandLine& out) { return (out.headless = true, std::string()); },
         "run without a window, at a fixed frame time, drawing only the frames a picture needs"},
        {"--script", "FILE", text(&CommandLine::script), "with --headless: play the commands of FILE (see below)"},
        {"--data-dir", "DIR", text(&CommandLine::dataDir),
         "keep the store, the log and every written file in DIR (default $XDG_DATA_HOME/zorvik)"},
        {"--config", "FILE", text(&CommandLine::config),
         "read the settings from FILE (default $XDG_CONFIG_HOME/zorvik/zorvik.toml, else zorvik.toml in the data folder)"},
        {"--seed", "N", readSeed, "seed of every chance in the run (default: drawn, and logged)"},
        {"--screen", "WxH", readScreen, "the window's or the headless screen's size in pixels"},
        {"--dt", "SECONDS", readDt, "with --headless: the length of a frame (default 1/60)"},
        {"--scene", "NAME", text(&CommandLine::scene), "start in the scene NAME instead of the boot scene"},
        {"--system-language", "NAME", text(&CommandLine::systemLanguage),
         "the language the device reports, as an English name (\"Polish\", \"Japanese\")"},
        {"--date", "YYYY-MM-DD[THH:MM:SS]", readDate,
         "the day the device reports as today (its clock: that moment, else midnight, plus the game's time)"},
        {"--device-id", "ID", text(&CommandLine::deviceId), "the device identifier the game sees"},
        {"--record", "FILE", text(&CommandLine::record),
         "write the session as a script into FILE while it plays (a window writes session.zs in the data folder anyway)"},
        {"--replay", "DIR",
         [](std::string_view value, CommandLine& out) {
             // A replay switches headless on by itself, which also lets --script, --dt and
             // --screenshot-every pass checkCombination() when they stand next to --replay without
             // --headless.
             out.headless = true;
             return text(&CommandLine::replay)(value, out);
         },
         "play a saved bug report back headless, in a new data folder inside DIR"},
        {"--screenshot-every", "N", readScreenshotEvery,
         "with --headless: a picture of every Nth frame (into DIR/replay-pictures with --replay, else the data folder)"},
    };
    return table;
}

const OptionSpec* findOption(std::string_view name) {
    // The short form becomes the full name before the lookup, so -h together with --help counts as
    // one option given twice.
    if (name == "-h") name = "--help";
    for (const OptionSpec& option : optionTable())
        if (option.name == name) return &option;
    return nullptr;
}

// Options that only make sense together are checked once everything is read.
std::string checkCombination(const CommandLine& line) {
    if (line.script && !line.headless) return "--script runs only with --headless";
    if (line.dt && !line.headless) return "--dt applies only with --headless; a window measures its frames";
    if (line.screenshotEvery && !line.headless) return "--screenshot-every applies only with --headless";
    return {};
}

}  // namespace

std::string optionList() {
    std::string list;
    for (const OptionSpec& option : optionTable()) {
        std::string left = "  " + std::string(option.name);
        if (!option.valueName.empty()) left += " " + std::string(option.valueName);
        // Pads the left column to 30 characters, or to two more than its text when that is longer:
        // "  --seed N" grows from 10 to 30, while the 30 characters of --date with its value name
        // become 32.
        left.resize(std::max<std::size_t>(left.size() + 2, 30), ' ');
        list += left + std::string(option.what) + "\n";
    }
    return list;
}

// A fixed text apart from the table: a new option shows up in optionList() by itself, but here
// only when it is written in.
const char* usageLine() {
    return "usage: zorvik [--headless] [--script FILE] [--data-dir DIR] [--config FILE] [--seed N] [--screen WxH]\n"
           "              [--dt SECONDS] [--scene NAME] [--system-language NAME] [--date YYYY-MM-DD] [--device-id ID]\n"
           "       zorvik --help | --version";
}

std::variant<CommandLine, CommandLineError> parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> inlineValue;
        // Only arguments starting with -- are split, and at the first =, so --script=a=b names the
        // file a=b.
        if (std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const OptionSpec* option = findOption(arg);
        if (!option) return CommandLineError{arg.starts_with("-") ? "unknown option " + std::string(arg)
                                                                 : "unexpected argument \"" + std::string(arg) + "\""};
        if (!seen.insert(option->name).second) return CommandLineError{std::string(option->name) + " is given twice"};
        std::string_view value;
        // A flag takes no value; other options take the text after = or else the next argument. A
        // next argument starting with -- counts as the following option, so --scene --headless
        // reports a missing value, while --scene=--headless passes the text on. With a single
        // dash, as in -5, it is still taken as a value.
        if (option->valueName.empty()) {
            if (inlineValue) return CommandLineError{std::string(option->name) + " takes no value"};
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            // Stepping i here keeps the loop from reading the value as an argument of its own.
            value = args[++i];
        } else {
            return CommandLineError{std::string(option->name) + " needs a value: " + std::string(option->name) + " " +
                                    std::string(option->valueName)};
        }
        // An empty text from the reader means success. Otherwise the message joins option, value
        // and reason, as in "--dt 5: must be seconds from 0.0001 to 1, like 0.0166667".
        if (std::string problem = option->read(value, line); !problem.empty())
            return CommandLineError{std::string(option->name) + " " + std::string(value) + ": " + problem};
    }
    if (std::string problem = checkCombination(line); !problem.empty()) return CommandLineError{problem};
    return line;
}

}  // namespace zorvik::app

/*
 * Gathers the state a run starts from into a SessionStart, which SessionScript writes as the head
 * of the recording. Options are kept as a flat list of names and values, and the stored settings
 * become ready-made lines. Everything is read from the platform and store at the moment of the
 * call, so sessionStart has to run before the game changes them.
 */
#include "app/record/SessionHeader.hpp"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/record/ScriptWords.hpp"
#include "common/Version.hpp"
#include "engine/services/Services.hpp"

namespace zorvik::app {
namespace {

std::string dayText(engine::CalendarDay day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

// The device's clock at the start, as --date takes it.
std::string momentText(const std::tm& t) {
    char text[80];
    // std::tm counts years from 1900 and months from 0, so tm_mon 0 is written as 01.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::string storeLines(const engine::StoredSettings& store) {
    std::string lines;
    // Held in a variable because items() only refers to the object; on a temporary the loop would
    // outlive it.
    const nlohmann::json all = store.toJson();
    for (const auto& [key, entry] : all.items()) {
        const auto& value = entry[std::string(engine::StoredSettings::kValueField)];
        // Only the int kind is told apart; an entry of another kind is read as a string, and get
        // throws if its value is not one.
        if (entry[std::string(engine::StoredSettings::kKindField)] == engine::StoredSettings::kIntKind)
            lines += "set int " + quotedWord(key) + " " + std::to_string(value.get<int>()) + "\n";
        else
            lines += "set str " + quotedWord(key) + " " + quotedWord(value.get<std::string>()) + "\n";
    }
    return lines;
}

// Every line starts with "#" and ends with a line break, since the option lines are joined
// straight on.
std::string about(engine::CalendarDay day) {
    return std::string("# A session of Zorvik, recorded by zorvik ") + version() + " (commit " + commit() + ") on " +
           dayText(day) + ".\n"
           "# Play it again headless, in a new empty data folder:\n"
           "#   zorvik --headless --data-dir NEW-FOLDER --script THIS-FILE\n"
           "# Each line is one input (or a reply of the network) before the frames that follow it; lines\n"
           "# may be cut or changed by hand. An option given on the command line wins over its line here.\n";
}

}  // namespace

SessionStart sessionStart(const CommandLine& line, engine::Platform& platform, const engine::StoredSettings& store,
                          std::uint64_t seed, double frameSeconds) {
    engine::Services& services = platform.services();
    const engine::ScreenSize screen = platform.screenSize();
    SessionStart start;
    // An option without a value (a device that reports no id) is left for the replay's own.
    const auto option = [&start](const char* name, std::string value) {
        // Name and value go in together: SessionScript reads the list in pairs. A name added here
        // must also be in the list of argumentsWithScriptOptions, or the replay refuses the
        // script.
        if (!value.empty()) start.options.insert(start.options.end(), {name, std::move(value)});
    };
    option("--seed", std::to_string(seed));
    option("--date", momentText(services.localTime()));
    option("--screen", std::to_string(screen.width) + "x" + std::to_string(screen.height));
    // Written exactly, because SessionScript compares frame lengths with this one for equality and
    // writes the equal ones as a mere count.
    option("--dt", doubleWord(frameSeconds));
    option("--device-id", services.deviceId());
    option("--system-language", services.systemLanguage());
    if (line.scene) option("--scene", *line.scene);
    start.frameSeconds = frameSeconds;
    start.screen = screen;
    start.store = storeLines(store);
    start.about = about(services.today());
    return start;
}

}  // namespace zorvik::app

/*
 * Builds the argument list of a replayed run in two steps, each adding only what is absent.
 * replayArguments points the run at the files in a report's folder; argumentsWithScriptOptions
 * appends the options of an already parsed script. Either returns the new list or, as the string
 * alternative, a message. The command line wins because a name is looked up among the arguments
 * before it is added.
 */
#include "app/record/ReplaySetup.hpp"

#include <algorithm>
#include <filesystem>

#include "app/record/NumberedFolder.hpp"

namespace zorvik::app {
namespace {

// Both spellings count, "--dt 0.02" and "--dt=0.02"; the "=" in the prefix keeps "--dtx" from
// passing for "--dt".
bool gives(const std::vector<std::string>& args, const std::string& name) {
    return std::any_of(args.begin(), args.end(), [&](const std::string& a) { return a == name || a.starts_with(name + "="); });
}

void addUnlessGiven(std::vector<std::string>& args, const std::string& name, const std::string& value) {
    if (!gives(args, name)) args.insert(args.end(), {name, value});
}

}  // namespace

std::variant<std::vector<std::string>, std::string> replayArguments(std::vector<std::string> args, const std::string& dir) {
    const std::filesystem::path folder(dir);
    // With an error code the file test returns false instead of throwing, so a folder that cannot
    // be read also ends in the message.
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / kReportScript, error))
        return dir + " holds no " + kReportScript + ": name the folder of a saved bug report";
    addUnlessGiven(args, "--script", (folder / kReportScript).string());
    if (std::filesystem::is_regular_file(folder / kReportConfig, error))
        addUnlessGiven(args, "--config", (folder / kReportConfig).string());
    addUnlessGiven(args, "--data-dir", firstFreeFolder(folder, "replay-data-").string());
    return args;
}

std::variant<std::vector<std::string>, std::string> argumentsWithScriptOptions(std::vector<std::string> args,
                                                                                const Script& script) {
    static const std::vector<std::string> ofARun = {"--seed",      "--date",      "--screen",         "--dt",
                                                    "--device-id", "--scene", "--system-language"};
    for (const ScriptLine& line : script.lines) {
        const auto* option = std::get_if<cmd::Option>(&line.command);
        if (!option) continue;
        if (std::find(ofARun.begin(), ofARun.end(), option->name) == ofARun.end())
            return "line " + std::to_string(line.line) + ": \"" + option->name + "\" is not an option a script may set";
        // Of two lines for one option the first wins: its value is already in args when the second
        // is looked up.
        addUnlessGiven(args, option->name, option->value);
    }
    return args;
}

bool replaysNetwork(const Script& script) {
    return std::any_of(script.lines.begin(), script.lines.end(),
                       [](const ScriptLine& line) { return std::holds_alternative<cmd::NetworkReplay>(line.command); });
}

}  // namespace zorvik::app

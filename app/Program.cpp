#include "app/Program.hpp"

#include <filesystem>
#include <iostream>
#include <optional>

#include "app/CommandLine.hpp"
#include "app/HeadlessRun.hpp"
#include "app/Printable.hpp"
#include "app/Startup.hpp"
#include "app/WindowRun.hpp"
#include "app/record/ReplaySetup.hpp"
#include "app/script/ScriptParser.hpp"
#include "common/Version.hpp"
#include "common/files/SmallFile.hpp"
#include "engine/core/Log.hpp"

namespace zorvik::app {
namespace {

// runHeadless returns the same status when the starting scene does not exist.
constexpr int kBadInput = 2;

void printHelp() {
    std::cout << usageLine() << "\n\nZorvik: walk a metal detector over a field, dig up the finds and sell them.\n"
              << "In a window the mouse is a finger; Escape is the back key; F11 toggles full screen.\n\nOptions:\n"
              << optionList() << "\nA script (--script FILE, with --headless) has one command a line:\n"
              << scriptCommandList()
              << "\"Double quotes\" hold texts with spaces; a word starting with # begins a comment.\n"
              << "send's ARG: 5 is an int, 2.5 a float, true a bool, \"5\" a text; or say it with\n"
              << "int:5 short:5 long:5 float:5 bool:true str:TEXT vec:X,Y,Z\n";
}

// Scripts of thousands of lines are a few hundred kilobytes.
constexpr std::size_t kMostScriptBytes = 16 << 20;

// What is wrong with a file named by an option, or nothing: only a regular file under its cap is
// read, so a folder, a FIFO or /dev/zero is refused at once.
std::optional<std::string> notAFile(const std::string& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return file + " is a folder, not a file";
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return file + " is not a regular file";
    return std::nullopt;
}

// The script, or nothing after its problems were printed.
std::optional<Script> readScript(const std::string& file) {
    if (auto problem = notAFile(file)) {
        std::cerr << "zorvik: --script " << printable(*problem) << "\n";
        return std::nullopt;
    }
    SmallFile read = readSmallFile(file, kMostScriptBytes);
    if (!read.text) {
        std::cerr << "zorvik: cannot read script " << printable(file) << ": it " << printable(read.problem) << "\n";
        return std::nullopt;
    }
    auto parsed = parseScript(*read.text);
    if (auto* script = std::get_if<Script>(&parsed)) return std::move(*script);
    for (const ScriptError& e : std::get<std::vector<ScriptError>>(parsed))
        std::cerr << printable(file) << ", line " << e.line << ": " << printable(e.message) << "\n";
    std::cerr << "zorvik: the script was not run\n";
    return std::nullopt;
}

int runWith(const CommandLine& line, const Script* script, const GameDefinition& game) {
    // Recorded from the start, so that `expect log` sees the start-up lines too; a window session
    // has no use for the record and could run for hours.
    std::optional<engine::Log::Capture> log;
    if (line.headless) log.emplace();
    auto startup = startUp(line);
    if (auto* error = std::get_if<StartupError>(&startup)) {
        std::cerr << "zorvik: " << printable(error->message) << "\n";
        return kBadInput;
    }
    Startup& s = std::get<Startup>(startup);
    // log is dereferenced only in the headless branch, the same condition that filled it above. It
    // is declared before startup and so outlives it.
    return line.headless ? runHeadless(line, s, script, *log, game) : runWindow(line, s, game);
}

// The command line, or nothing after its problem was printed.
std::optional<CommandLine> commandLineOf(const std::vector<std::string>& args) {
    auto parsed = parseCommandLine(args);
    if (auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::cerr << "zorvik: " << printable(error->message) << "\n" << usageLine() << "\n";
        return std::nullopt;
    }
    return std::get<CommandLine>(parsed);
}

// A replayed run's options: a bug report's folder for its files, a script's own option lines.
std::optional<CommandLine> completed(std::vector<std::string> args, CommandLine line, std::optional<Script>& script) {
    if (line.replay) {
        auto replay = replayArguments(args, *line.replay);
        if (auto* problem = std::get_if<std::string>(&replay)) {
            std::cerr << "zorvik: --replay " << printable(*problem) << "\n";
            return std::nullopt;
        }
        args = std::get<std::vector<std::string>>(replay);
        if (auto again = commandLineOf(args)) line = *again;
        else return std::nullopt;
    }
    if (!line.script) return line;
    if (!(script = readScript(*line.script))) return std::nullopt;
    auto withOptions = argumentsWithScriptOptions(args, *script);
    if (auto* problem = std::get_if<std::string>(&withOptions)) {
        std::cerr << printable(*line.script) << ", " << printable(*problem) << "\n";
        return std::nullopt;
    }
    return commandLineOf(std::get<std::vector<std::string>>(withOptions));
}

}  // namespace

int runProgram(const std::vector<std::string>& args, const GameDefinition& game) {
    std::optional<CommandLine> given = commandLineOf(args);
    if (!given) return kBadInput;
    const CommandLine& line = *given;
    if (line.help) {
        printHelp();
        return 0;
    }
    if (line.version) {
        std::cout << "zorvik " << version() << " (commit " << commit() << ")\n";
        return 0;
    }
    if (auto problem = line.config ? notAFile(*line.config) : std::nullopt) {
        std::cerr << "zorvik: --config " << printable(*problem) << "\n";
        return kBadInput;
    }
    std::optional<Script> script;
    std::optional<CommandLine> run = completed(args, line, script);
    if (!run) return kBadInput;
    int status = runWith(*run, script ? &*script : nullptr, game);
    engine::Log::openFile("");
    return status;
}

}  // namespace zorvik::app

/*
 * Gathers one session's files into a new numbered folder that a replay can start from. The folder
 * is chosen and made first, then the script, the store and log, the version and the config are
 * written in turn. A filesystem error at any of these steps ends the save with a logged error and
 * no result, and what was already written stays on disk.
 */
#include "app/record/BugReport.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/record/NumberedFolder.hpp"
#include "app/record/ReplaySetup.hpp"
#include "common/Version.hpp"
#include "engine/core/Log.hpp"
#include "game/config/BuildSettings.hpp"

namespace zorvik::app {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text; nothing is thrown.
std::string wholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Throws the same exception type as the filesystem calls, so the one catch in saveBugReport
// handles both.
void write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw fs::filesystem_error("cannot write", path, std::make_error_code(std::errc::io_error));
}

}  // namespace

std::optional<std::string> saveBugReport(const BugReportSources& from) {
    const fs::path data(from.dataDir);
    const fs::path folder = firstFreeFolder(data / "bug-reports", "report-");
    try {
        fs::create_directories(folder);
        // The recording reaches its file in batches, so the tail adds the lines still held in
        // memory.
        write(folder / kReportScript, wholeFile(from.recording) + from.recordingTail);
        for (const std::string& name : {from.storeFile, from.logFile}) {
            std::error_code missing;
            if (fs::exists(data / name, missing)) fs::copy_file(data / name, folder / name);
        }
        write(folder / "version.txt", std::string("zorvik ") + version() + " (commit " + commit() + ")\n");
        if (!from.configFile.empty()) write(folder / kReportConfig, configWithoutSecrets(wholeFile(from.configFile)));
    } catch (const fs::filesystem_error& error) {
        engine::Log::error("The bug report could not be saved in " + folder.string() + ": " + error.what());
        return std::nullopt;
    }
    engine::Log::info("Bug report saved in " + folder.string() + "; play it with zorvik --replay " + folder.string());
    return folder.string();
}

}  // namespace zorvik::app

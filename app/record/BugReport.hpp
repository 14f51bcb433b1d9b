#pragma once
// A bug report: a folder in the data folder ("bug-reports/report-N") with everything needed to
// see a fault again: the session so far as a script, the store, the log, the version, and the
// config without the servers' secrets. `zorvik --replay FOLDER` plays it back.
#include <optional>
#include <string>

namespace zorvik::app {

struct BugReportSources {
    std::string dataDir;
    std::string recording;        // the session's script file
    std::string recordingTail;    // what the script file does not hold yet
    std::string storeFile;        // names in the data folder
    std::string logFile;
    std::string configFile;       // empty when the run had the built-in config
};

// The folder written, or nothing (and an error in the log) when it could not be.
std::optional<std::string> saveBugReport(const BugReportSources& from);

}  // namespace zorvik::app

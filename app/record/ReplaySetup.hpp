#pragma once
// The options of a replayed run: a bug report's folder stands for its script, its config and a
// new data folder beside them; a script's `option` lines fill in what the command line leaves out.
#include <string>
#include <variant>
#include <vector>

#include "app/script/Script.hpp"
#include "common/config/ConfigTable.hpp"

namespace zorvik::app {

// The file names inside a bug report's folder.
inline constexpr const char* kReportScript = "session.zs";
inline constexpr std::string_view kReportConfig = config::kConfigFileName;
inline constexpr const char* kReportPictures = "replay-pictures";

// `args` with --script, --config and --data-dir for `--replay DIR` added where not given: the
// data folder is a new one, DIR/replay-data-N. The reason when DIR holds no recording.
std::variant<std::vector<std::string>, std::string> replayArguments(std::vector<std::string> args, const std::string& dir);

// `args` with the script's `option` lines added for every option `args` does not give; the
// reason when a line names an option that is not one of a run's (seed, day, screen, frame time,
// device, language, scene).
std::variant<std::vector<std::string>, std::string> argumentsWithScriptOptions(std::vector<std::string> args,
                                                                                const Script& script);

// Whether the script asks for its network replies to be replayed.
bool replaysNetwork(const Script& script);

}  // namespace zorvik::app

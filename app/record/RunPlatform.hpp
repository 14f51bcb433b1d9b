#pragma once
// The platform a run plays on: the device's own, with its network replies taken from the script
// when the script says `network replay`, and the session recorded when a file is named for it.
// A recorded run also saves a bug report when asked (F12, or the game's developer control).
#include <memory>
#include <optional>
#include <string>

#include "app/Startup.hpp"
#include "app/record/ForwardingPlatform.hpp"
#include "app/record/ForwardingServices.hpp"
#include "app/record/RecordingPlatform.hpp"
#include "app/record/ReplayNetwork.hpp"

namespace zorvik::app {

// A platform whose network is the replay's.
class ReplayPlatform final : public ForwardingPlatform {
public:
    explicit ReplayPlatform(engine::Platform& inner)
        : ForwardingPlatform(inner), services_(inner.services(), http, ftp) {}
    engine::Services& services() override { return services_; }

    ReplayHttp http;
    ReplayFtp ftp;

private:
    ForwardingServices services_;
};

// A file to record the run into, and how its recording begins.
struct RecordingRequest {
    std::string file;
    SessionStart start;
};

class RunPlatform {
public:
    RunPlatform(engine::Platform& device, bool replayNetwork, Startup& startup,
                const std::optional<RecordingRequest>& recording);

    // Why the recording asked for cannot be written; nothing when it is, or when none was asked.
    const std::optional<std::string>& recordingProblem() const { return recordingProblem_; }
    engine::Platform& platform() { return recording_ ? *recording_ : replay_ ? *replay_ : device_; }
    ReplayPlatform* replay() { return replay_.get(); }
    RecordingPlatform* recording() { return recording_.get(); }
    // Ends the recording, if any.
    void finish();

private:
    void saveReport();

    engine::Platform& device_;
    Startup& startup_;
    std::unique_ptr<ReplayPlatform> replay_;
    std::unique_ptr<RecordingPlatform> recording_;
    std::optional<std::string> recordingProblem_;
};

}  // namespace zorvik::app

#include "app/record/RunPlatform.hpp"

#include "app/record/BugReport.hpp"

namespace zorvik::app {

RunPlatform::RunPlatform(engine::Platform& device, bool replayNetwork, Startup& startup)
    : device_(device), startup_(startup) {
    if (replayNetwork) replay_ = std::make_unique<ReplayPlatform>(device);
}

std::optional<std::string> RunPlatform::record(const std::string& file, const SessionStart& start) {
    recording_ = std::make_unique<RecordingPlatform>(replay_ ? *replay_ : device_, file, start);
    if (!recording_->ok()) {
        recording_.reset();
        return "the recording " + file + " cannot be written";
    }
    recording_->onReportAsked([this] { saveReport(); });
    return std::nullopt;
}

void RunPlatform::saveReport() {
    recording_->flush();
    startup_.settings->save();
    saveBugReport({startup_.dataDir, recording_->file(), recording_->unfinished(), kStoreFileName, kLogFileName,
                   startup_.configFile});
}

void RunPlatform::finish() {
    if (recording_) recording_->finish();
}

}  // namespace zorvik::app

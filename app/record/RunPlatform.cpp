/*
 * Stacks up to two wrappers on the device: the replayed network, then the recorder around
 * whichever platform is there. The recorder calls back into saveReport, which is registered only
 * once its file has opened. If it has not, the recorder is dropped and the run goes on without it.
 */
#include "app/record/RunPlatform.hpp"

#include "app/record/BugReport.hpp"

namespace zorvik::app {

RunPlatform::RunPlatform(engine::Platform& device, bool replayNetwork, Startup& startup,
                         const std::optional<RecordingRequest>& recording)
    : device_(device), startup_(startup) {
    if (replayNetwork) replay_ = std::make_unique<ReplayPlatform>(device);
    if (!recording) return;
    recording_ = std::make_unique<RecordingPlatform>(replay_ ? *replay_ : device_, recording->file, recording->start);
    if (!recording_->ok()) {
        recording_.reset();
        recordingProblem_ = "the recording " + recording->file + " cannot be written";
        return;
    }
    recording_->onReportAsked([this] { saveReport(); });
}

void RunPlatform::saveReport() {
    // Recording and settings go to disk before saveBugReport is given their names.
    recording_->flush();
    startup_.settings->save();
    saveBugReport({startup_.dataDir, recording_->file(), recording_->unfinished(), kStoreFileName, kLogFileName,
                   startup_.configFile});
}

void RunPlatform::finish() {
    if (recording_) recording_->finish();
}

}  // namespace zorvik::app

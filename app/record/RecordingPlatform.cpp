#include "app/record/RecordingPlatform.hpp"

namespace zorvik::app {
namespace {

// Frames between two writes of the file: ten seconds at 60 frames/s, what a kill may lose.
constexpr long kFramesPerFlush = 600;

// The key that saves a bug report in a window.
const std::string& reportKey() {
    static const std::string key = "F12";
    return key;
}

}  // namespace

RecordingPlatform::RecordingPlatform(engine::Platform& inner, const std::string& file, const SessionStart& start)
    : ForwardingPlatform(inner),
      path_(file),
      file_(file),
      script_([this](std::string_view lines) { file_.append(lines); }, start),
      http_(inner.services().http(), script_),
      ftp_(inner.services().ftp(), script_),
      services_(inner.services(), http_, ftp_),
      screen_(inner.screenSize()),
      framesToFlush_(kFramesPerFlush) {
    file_.flush();  // the header at once: the file says what it is from the start
    inner.observeInput([this](const engine::PlatformEvents& events) {
        const bool reportKeyHeld = !events.heldKeys.empty() && events.heldKeys.count(reportKey());
        const bool reportKeyWentDown = reportKeyHeld && !reportKeyHeld_;
        reportKeyHeld_ = reportKeyHeld;
        screen_ = this->inner().screenSize();
        script_.frame(lastDelta_, events, screen_);
        if (--framesToFlush_ == 0) {
            file_.flush();
            framesToFlush_ = kFramesPerFlush;
        }
        if (reportKeyWentDown && onReport_) onReport_();
    });
}

RecordingPlatform::~RecordingPlatform() {
    finish();
    inner().observeInput({});
}

double RecordingPlatform::frameDelta() {
    lastDelta_ = inner().frameDelta();
    return lastDelta_;
}

void RecordingPlatform::flush() { file_.flush(); }

void RecordingPlatform::onReportAsked(std::function<void()> save) {
    onReport_ = save;
    services_.onProblemReport(std::move(save));
}

void RecordingPlatform::finish() {
    if (finished_) return;
    finished_ = true;
    script_.finish();
    file_.flush();
}

}  // namespace zorvik::app

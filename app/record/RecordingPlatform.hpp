#pragma once
// A platform whose session is written down as it plays: every input as it reached the game,
// each frame's length, and every reply of the network (see SessionScript), into a script file.
#include <memory>
#include <string>

#include "app/record/ForwardingPlatform.hpp"
#include "app/record/ForwardingServices.hpp"
#include "app/record/LineFile.hpp"
#include "app/record/RecordingNetwork.hpp"
#include "app/record/SessionScript.hpp"

namespace zorvik::app {

class RecordingPlatform final : public ForwardingPlatform {
public:
    // Opens `file`; `ok()` says whether it could be.
    RecordingPlatform(engine::Platform& inner, const std::string& file, const SessionStart& start);
    ~RecordingPlatform() override;

    bool ok() const { return file_.ok(); }
    double frameDelta() override;
    // The screen the frame's input came with, as the recording writes it: the game never sees a
    // size the replay would give it a frame later, and its many reads a frame stay one call.
    engine::ScreenSize screenSize() const override { return screen_; }
    engine::Services& services() override { return services_; }
    // Writes everything recorded so far, up to the last whole frame.
    void flush();
    // The file, and what is not in it yet.
    const std::string& file() const { return path_; }
    std::string unfinished() const { return script_.unfinished(); }
    // A line a script gave the run directly, for the recording.
    void scriptLine(const std::string& source) { script_.scriptLine(source); }
    // Called when a bug report is asked for: F12, or the game's developer control.
    void onReportAsked(std::function<void()> save);
    // Ends the recording with the frames that ran last.
    void finish();

private:
    std::string path_;
    LineFile file_;
    std::function<void()> onReport_;
    SessionScript script_;
    RecordingHttp http_;
    RecordingFtp ftp_;
    ForwardingServices services_;
    engine::ScreenSize screen_;
    double lastDelta_ = 0;
    long framesToFlush_;
    bool finished_ = false;
    bool reportKeyHeld_ = false;
};

}  // namespace zorvik::app

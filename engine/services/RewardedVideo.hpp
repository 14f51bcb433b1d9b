#pragma once
// The rewarded-video ad service and the full-screen movie player of a phone. A video or movie on
// screen takes the whole screen: the app is paused while it plays and resumed after it.
#include <functional>
#include <string>

namespace engine {

enum class VideoResult { Failed, Skipped, Finished };

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual bool isReady(const std::string& placement) const = 0;
    // Shows the placement's video; `done` gets its result on the frame loop, after the resume.
    virtual void show(const std::string& placement, std::function<void(VideoResult)> done) = 0;
};

class MoviePlayer {
public:
    virtual ~MoviePlayer() = default;
    // Plays a movie of the game's own full screen on black, without controls; the player may
    // leave it early with a tap.
    virtual void playFullScreen(const std::string& file) = 0;
};

}  // namespace engine

#pragma once
// The game clock, sampled once per frame by the engine so that every behaviour sees the same time.
#include <cstdint>

namespace engine {

class Time {
public:
    // Duration of the current frame in seconds.
    static float delta() { return float(delta_); }
    // Game time at the start of the current frame, in seconds.
    static double time() { return time_; }
    static std::uint64_t frameCount() { return frame_; }

private:
    friend class Engine;
    static void advance(double delta) {
        delta_ = delta;
        time_ += delta;
        ++frame_;
    }
    static void reset() { delta_ = 0, time_ = 0, frame_ = 0; }
    static inline double delta_ = 0;
    static inline double time_ = 0;
    static inline std::uint64_t frame_ = 0;
};

}  // namespace engine

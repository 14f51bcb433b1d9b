#pragma once
// Lines of a recording on their way to its file, with the runs of frames kept as numbers: the
// digits of a run's points and lengths are written out later, by the file's own thread, so that
// the game's thread only copies them.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace zorvik::app {

// A finger moving on every frame of a run: its point at each of them.
struct MovingFinger {
    int finger;
    std::vector<engine::Vector2> points;
};

// A run of frames: their count, or their lengths when they are not the header's.
struct FramesOfRun {
    std::size_t count;
    bool uniform;                      // all of the header's length
    std::span<const double> measured;  // each one's length otherwise
};

// The lines of a run: a `moves` line per finger, then its `frames` or `timed-frames` line.
void appendMovesLine(std::string& out, int finger, std::span<const engine::Vector2> points);
void appendFramesLine(std::string& out, const FramesOfRun& frames);

class ScriptBatch {
public:
    // `lines` ends with a line break.
    void addLines(std::string_view lines) { text_ += lines; }
    // The run's lines come after the lines added so far; its numbers are copied.
    void addRun(std::span<const MovingFinger> fingers, const FramesOfRun& frames);
    // All of it as text, appended to `out`.
    void writeTo(std::string& out) const;
    bool empty() const { return text_.empty() && runs_.empty(); }
    // Empties it, its room kept for the next lines.
    void clear();

private:
    struct Moves {
        int finger;
        std::size_t pointsAt, points;
    };
    struct Run {
        std::size_t textAt;  // where in the text its lines go
        std::size_t movesAt, moves, measuredAt, measured, frames;
        bool uniform;
    };
    std::string text_;
    std::vector<Run> runs_;
    std::vector<Moves> moves_;
    std::vector<engine::Vector2> points_;
    std::vector<double> measured_;
};

}  // namespace zorvik::app

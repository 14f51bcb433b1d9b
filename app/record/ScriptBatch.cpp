/*
 * Keeps the text lines in one string and the numbers of all runs in flat arrays, and joins them
 * only when writeTo is called. Each run remembers the text length at its arrival, which fixes its
 * place between the lines. The two append functions format a single line and also serve
 * SessionScript for its unfinished run.
 */
#include "app/record/ScriptBatch.hpp"

#include "app/record/LineWriter.hpp"

namespace zorvik::app {

void appendMovesLine(std::string& out, int finger, std::span<const engine::Vector2> points) {
    // Room for the longest line: 8 covers "moves " and the line break, and each point takes a
    // space, a comma and two numbers.
    LineWriter line(out, 8 + LineWriter::kNumberRoom + points.size() * (2 + 2 * LineWriter::kNumberRoom));
    line.put("moves ");
    line.whole(finger);
    for (engine::Vector2 p : points) {
        line.put(' ');
        line.point(p, ',');
    }
    line.put('\n');
}

void appendFramesLine(std::string& out, const FramesOfRun& frames) {
    LineWriter line(out, 16 + LineWriter::kNumberRoom + frames.measured.size() * (1 + engine::kFrameMillisecondsRoom));
    if (frames.uniform) {
        line.put("frames ");
        line.whole((long long)frames.count);
    } else {
        line.put("timed-frames");
        for (double s : frames.measured) {
            line.put(' ');
            line.frameMilliseconds(s);
        }
    }
    line.put('\n');
}

void ScriptBatch::addRun(std::span<const MovingFinger> fingers, const FramesOfRun& frames) {
    // Positions are stored, not pointers, because the arrays may move as they grow. They must be
    // taken before the loops below append this run's numbers.
    runs_.push_back({text_.size(), moves_.size(), fingers.size(), measured_.size(), frames.measured.size(), frames.count,
                     frames.uniform});
    for (const MovingFinger& f : fingers) {
        moves_.push_back({f.finger, points_.size(), f.points.size()});
        points_.insert(points_.end(), f.points.begin(), f.points.end());
    }
    measured_.insert(measured_.end(), frames.measured.begin(), frames.measured.end());
}

void ScriptBatch::writeTo(std::string& out) const {
    std::size_t textDone = 0;
    for (const Run& run : runs_) {
        // With text "a\nb\n" and a run at 2, this writes "a\n", then the run; "b\n" follows after
        // the loop. Two runs at the same position put nothing between them.
        out.append(text_, textDone, run.textAt - textDone);
        textDone = run.textAt;
        for (const Moves& m : std::span(moves_).subspan(run.movesAt, run.moves))
            appendMovesLine(out, m.finger, std::span(points_).subspan(m.pointsAt, m.points));
        appendFramesLine(out, {run.frames, run.uniform, std::span(measured_).subspan(run.measuredAt, run.measured)});
    }
    out.append(text_, textDone);
}

void ScriptBatch::clear() {
    text_.clear();
    runs_.clear();
    moves_.clear();
    points_.clear();
    measured_.clear();
}

}  // namespace zorvik::app

#pragma once
// Writes a script's words and numbers into a string through a pointer, into room made once for
// a whole line or run of lines: no size check and no call per character, which matters for the
// few hundred numbers of a run written every second of a drag.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/text/Numbers.hpp"
#include "engine/core/FrameTime.hpp"
#include "engine/core/Math.hpp"

namespace zorvik::app {

class LineWriter {
public:
    // Room enough for any number this writes ("-1.17549435e-38" and the like).
    static constexpr std::size_t kNumberRoom = 32;

    // Makes `room` characters of room at the end of `out`; what is not written is taken off again.
    LineWriter(std::string& out, std::size_t room) : out_(out), start_(out.size()) {
        out.resize(start_ + room);
        at_ = out.data() + start_;
    }
    ~LineWriter() { out_.resize(std::size_t(at_ - out_.data())); }
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void put(char c) { *at_++ = c; }
    void put(std::string_view text) { at_ = std::copy(text.begin(), text.end(), at_); }
    void whole(long long value) { at_ = text::writeWhole(at_, value); }
    // Whole pixels, as a mouse gives them, the quick way; any other value in its shortest form.
    void number(float value) {
        if (std::abs(value) < 1e9f && value == std::trunc(value)) whole((long long)value);
        else put(text::shortestText(value));
    }
    void point(engine::Vector2 p, char between) {
        number(p.x);
        put(between);
        number(p.y);
    }
    void frameMilliseconds(double seconds) { at_ = engine::writeFrameMilliseconds(at_, seconds); }

private:
    std::string& out_;
    std::size_t start_;
    char* at_;
};

}  // namespace zorvik::app

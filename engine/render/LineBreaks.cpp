#include "engine/render/LineBreaks.hpp"

#include <string_view>

#include "common/text/Utf8.hpp"

namespace engine {

namespace {

// Where a line may end (`at`) and where the next one then starts (`next`, past a dropped space).
struct Break {
    std::size_t at, next;
};

// Japanese never starts a line with closing marks or ends one with opening marks.
bool startsNoLine(char32_t c) {
    return std::u32string_view(U"、。，．）」』】〉》！？：；ー・ぁぃぅぇぉっゃゅょァィゥェォッャュョ").find(c) != std::u32string_view::npos;
}
bool endsNoLine(char32_t c) { return std::u32string_view(U"（「『【〈《").find(c) != std::u32string_view::npos; }

std::vector<Break> breaksOf(std::string_view line) {
    std::vector<Break> breaks;
    char32_t previous = 0;
    for (std::size_t at = 0; at < line.size();) {
        const auto [c, length] = zorvik::text::decode(line, at);
        if (c == U' ')
            breaks.push_back({at, at + length});
        else if (at > 0 && previous != U' ' && (isCjk(previous) || isCjk(c)) && !startsNoLine(c) && !endsNoLine(previous))
            breaks.push_back({at, at});
        previous = c;
        at += length;
    }
    breaks.push_back({line.size(), line.size()});
    return breaks;
}

std::vector<std::string> wrap(std::string_view line, int wrapWidth, const MeasureLine& measure) {
    std::vector<std::string> lines;
    const std::vector<Break> breaks = breaksOf(line);
    std::size_t start = 0;
    // The index of the farthest break so far whose line still fits. An index rather than an
    // optional copy: GCC 12 wrongly warns that such a copy may be read uninitialised.
    constexpr std::size_t kNone = std::size_t(-1);
    std::size_t fit = kNone;
    const auto emit = [&](Break end) {
        lines.emplace_back(line.substr(start, end.at - start));
        start = end.next;
        fit = kNone;
    };
    for (std::size_t i = 0; i < breaks.size();) {
        const Break b = breaks[i];
        if (b.at <= start) {
            ++i;
        } else if (measure(line.substr(start, b.at - start)) <= wrapWidth) {
            fit = i;
            ++i;
        } else if (fit != kNone) {
            emit(breaks[fit]);  // and look at this break again from the new line's start
        } else {
            emit(b);
            ++i;
        }
    }
    if (start < line.size() || lines.empty()) lines.emplace_back(line.substr(start));
    return lines;
}

}  // namespace

bool isCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF)      // Hangul jamo
           || (c >= 0x2E80 && c <= 0x9FFF)   // radicals, CJK punctuation, kana, ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)   // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)   // vertical forms
           || (c >= 0xFF00 && c <= 0xFFEF)   // full-width and half-width forms
           || (c >= 0x20000 && c <= 0x2FFFF);
}

std::vector<std::string> layoutLines(std::string_view text, int wrapWidth, const MeasureLine& measure) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (wrapWidth > 0) {
            const std::vector<std::string> wrapped = wrap(line, wrapWidth, measure);
            lines.insert(lines.end(), wrapped.begin(), wrapped.end());
        } else {
            lines.emplace_back(line);
        }
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

}  // namespace engine

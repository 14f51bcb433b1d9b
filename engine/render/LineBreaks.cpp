#include "engine/render/LineBreaks.hpp"

#include <string_view>

#include "common/text/Utf8.hpp"

namespace engine {

namespace {

// Where a line may end (`at`) and where the next one then starts (`next`, past a dropped space).
struct Break {
    std::size_t at, next;
};

// Japanese never starts a line with closing marks, small kana or iteration marks, nor ends one
// with opening marks (the line-breaking rules of Japanese typesetting).
bool startsNoLine(char32_t c) {
    return std::u32string_view(U"、。，．）〕］｝〉》」』】〙〗〟’”｠»)]}!?,.:;%！？：；ー・…‥々ゝゞヽヾ"
                               U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ｡｣､ｧｨｩｪｫｬｭｮｯｰﾞﾟ")
               .find(c) != std::u32string_view::npos;
}
bool endsNoLine(char32_t c) { return std::u32string_view(U"（〔［｛〈《「『【〘〖〝‘“｟«([{").find(c) != std::u32string_view::npos; }

// A katakana word (a loanword such as "リセット") is kept whole, as a Latin word is.
bool isKatakana(char32_t c) { return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F); }

std::size_t charactersBesideSpaces(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += zorvik::text::decode(text, at).length) count += text[at] != ' ';
    return count;
}

std::vector<Break> breaksOf(std::string_view line) {
    std::vector<Break> breaks;
    char32_t previous = 0;
    for (std::size_t at = 0; at < line.size();) {
        const auto [c, length] = zorvik::text::decode(line, at);
        if (c == U' ')
            breaks.push_back({at, at + length});
        else if (at > 0 && previous != U' ' && (isCjk(previous) || isCjk(c)) && !startsNoLine(c) &&
                 !endsNoLine(previous) && !(isKatakana(previous) && isKatakana(c)))
            breaks.push_back({at, at});
        previous = c;
        at += length;
    }
    breaks.push_back({line.size(), line.size()});
    return breaks;
}

// One line of a wrapped paragraph: from `start` to its end break.
struct Span {
    std::size_t start;
    Break end;
};

// Where a word wider than the whole width is cut: after its longest start that fits, and after
// one character at least; a cut before a mark that starts no line moves back, unless it falls
// inside a run of such marks.
Break cutOf(std::string_view line, std::size_t start, std::size_t end, int wrapWidth, const MeasureLine& measure) {
    std::vector<std::size_t> cuts{start + zorvik::text::decode(line, start).length};
    for (std::size_t next = cuts.back(); next < end;) {
        next += zorvik::text::decode(line, next).length;
        if (measure(line.substr(start, next - start)) > wrapWidth) break;
        cuts.push_back(next);
    }
    const auto markAt = [&](std::size_t at) { return startsNoLine(zorvik::text::decode(line, at).value); };
    while (cuts.size() > 1 && cuts.back() < line.size() && markAt(cuts.back()) && !markAt(cuts[cuts.size() - 2]))
        cuts.pop_back();
    return {cuts.back(), cuts.back()};
}

// Lines as long as they fit, each ending at the farthest break that fits; a word wider than the
// whole width is cut where the width ends.
std::vector<Span> greedySpans(std::string_view line, const std::vector<Break>& breaks, int wrapWidth,
                              const MeasureLine& measure) {
    std::vector<Span> spans;
    std::size_t start = 0;
    // The index of the farthest break so far whose line still fits. An index rather than an
    // optional copy: GCC 12 wrongly warns that such a copy may be read uninitialised.
    constexpr std::size_t kNone = std::size_t(-1);
    std::size_t fit = kNone;
    const auto emit = [&](Break end) {
        spans.push_back({start, end});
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
            emit(cutOf(line, start, b.at, wrapWidth, measure));  // and go on with the word's rest
        }
    }
    if (start < line.size() || spans.empty()) spans.push_back({start, {line.size(), line.size()}});
    return spans;
}

// A last line of one character alone takes the one before it along: the line above ends at its
// previous break instead, when it then keeps more than one character and the last line fits.
void keepNoLoneCharacter(std::string_view line, const std::vector<Break>& breaks, int wrapWidth,
                         const MeasureLine& measure, std::vector<Span>& spans) {
    if (spans.size() < 2) return;
    Span& above = spans[spans.size() - 2];
    Span& last = spans.back();
    if (charactersBesideSpaces(line.substr(last.start, last.end.at - last.start)) != 1) return;
    for (auto b = breaks.rbegin(); b != breaks.rend(); ++b) {
        if (b->at >= above.end.at) continue;
        if (charactersBesideSpaces(line.substr(above.start, b->at - above.start)) < 2) return;
        if (measure(line.substr(b->next, last.end.at - b->next)) > wrapWidth) return;
        above.end = *b;
        last.start = b->next;
        return;
    }
}

std::vector<std::string> wrap(std::string_view line, int wrapWidth, const MeasureLine& measure) {
    const std::vector<Break> breaks = breaksOf(line);
    std::vector<Span> spans = greedySpans(line, breaks, wrapWidth, measure);
    keepNoLoneCharacter(line, breaks, wrapWidth, measure, spans);
    std::vector<std::string> lines;
    for (const Span& span : spans) lines.emplace_back(line.substr(span.start, span.end.at - span.start));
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

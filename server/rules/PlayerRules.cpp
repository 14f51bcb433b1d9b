/*
 * Decides whether names, scores, device identifiers and access codes sent by a client are
 * acceptable. The functions keep no state and report a refusal through their result. Names and
 * device identifiers are decoded code point by code point and share the control character test.
 */
#include "server/rules/PlayerRules.hpp"

#include <charconv>
#include <string>

#include <openssl/crypto.h>

#include "common/text/Utf8.hpp"

namespace zorvik::scores {
namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool separatesRecords(char32_t c) { return c == ';' || c == '|' || c == ':'; }

constexpr std::size_t kLongestDeviceId = 128;

}  // namespace

// Encoding is judged first, because after a bad byte the count and the character test cover only
// the text before it. Length counts code points: "Żółw" is 4, though it takes 7 bytes.
NameProblem checkName(std::string_view name) {
    std::size_t count = 0;
    bool forbidden = false;
    const bool valid = text::forEachCodePoint(name, [&](char32_t c) {
        ++count;
        forbidden = forbidden || isControl(c) || separatesRecords(c);
    });
    if (!valid) return NameProblem::Encoding;
    if (forbidden) return NameProblem::Characters;
    if (count < kShortestName || count > kLongestName) return NameProblem::Length;
    return NameProblem::None;
}

std::string_view refusalText(NameProblem problem) {
    switch (problem) {
        case NameProblem::Length: return "A name has 2 to 20 characters.";
        case NameProblem::Characters: return "A name may not contain ; | : or control characters.";
        case NameProblem::Encoding: return "A name must be valid UTF-8 text.";
        case NameProblem::None: break;
    }
    return {};
}

std::optional<std::int32_t> credibleScore(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring stop to reach the end refuses "12a", "+5" and " 5". Empty text needs its own test,
    // since there stop equals end without any digit read.
    if (text.empty() || stop != end) {
        // Out of range for 64 bits is still a number, just not a credible one.
        if (error == std::errc::result_out_of_range && stop == end) return 0;
        return std::nullopt;
    }
    // Out of bounds becomes 0 instead of the nearest bound, so "-5" and a number above
    // kHighestScore both give 0.
    if (value < 0 || value > kHighestScore) return 0;
    return static_cast<std::int32_t>(value);
}

bool isDeviceId(std::string_view text) {
    if (text.empty() || text.size() > kLongestDeviceId) return false;
    bool control = false;
    const bool valid = zorvik::text::forEachCodePoint(text, [&](char32_t c) { control = control || isControl(c); });
    return valid && !control;
}

bool isAccessCode(std::string_view sent, std::string_view expected) {
    // Compare over the expected length whatever was sent, so the time says nothing but the length.
    std::string padded(expected.size(), '\0');
    padded.replace(0, std::min(sent.size(), expected.size()), sent.substr(0, expected.size()));
    const bool same = CRYPTO_memcmp(padded.data(), expected.data(), expected.size()) == 0;
    // A longer code with the right beginning passes the comparison, because it was cut to the
    // expected length; the size test refuses it. An empty configured code matches nothing.
    return same && sent.size() == expected.size() && !expected.empty();
}

}  // namespace zorvik::scores

#include "server/protocol/ScoreList.hpp"

#include <charconv>

#include "server/rules/Utf8.hpp"

namespace zorvik::scores {
namespace {

constexpr std::string_view kNameKey = "NazwaUzytkownika:";
constexpr std::string_view kScoreKey = "|NajlepszyWynik:";
constexpr std::string_view kEnd = ";";

}  // namespace

bool ScoreListBuilder::add(std::string_view name, std::int32_t score) {
    if (full_) return false;
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, score);
    const std::string_view scoreText(digits, static_cast<std::size_t>(end - digits));
    // Names are stored only after the name rules, so they are valid UTF-8.
    const std::size_t length =
        kNameKey.size() + codePointsOfValid(name) + kScoreKey.size() + scoreText.size() + kEnd.size();
    if (codePoints_ + length > limit_) {
        // Ranks must stay true: once one record is left out, so is every one after it.
        full_ = true;
        return false;
    }
    text_.append(kNameKey).append(name).append(kScoreKey).append(scoreText).append(kEnd);
    codePoints_ += length;
    ++records_;
    return true;
}

}  // namespace zorvik::scores

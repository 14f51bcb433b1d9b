#pragma once
// The score list the game reads: records "NazwaUzytkownika:<name>|NajlepszyWynik:<score>;", best
// first, bounded in code points (the game refuses a longer reply), so the best records that fit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvik::scores {

// Bounds of the two lists, in code points: the best ten and the list of every player.
inline constexpr std::size_t kBestTenLimit = 600;
inline constexpr std::size_t kBestTenCount = 10;
inline constexpr std::size_t kAllPlayersLimit = 10'000'000;

class ScoreListBuilder {
public:
    explicit ScoreListBuilder(std::size_t limitInCodePoints) : limit_(limitInCodePoints) {}

    // Appends a record if it still fits; false (and nothing appended) once the list is full.
    bool add(std::string_view name, std::int32_t score);

    const std::string& text() const { return text_; }
    std::string take() { return std::move(text_); }
    std::size_t codePoints() const { return codePoints_; }
    std::size_t records() const { return records_; }
    void reserve(std::size_t bytes) { text_.reserve(bytes); }

private:
    std::size_t limit_;
    std::size_t codePoints_ = 0;
    std::size_t records_ = 0;
    bool full_ = false;
    std::string text_;
};

}  // namespace zorvik::scores

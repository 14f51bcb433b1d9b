#pragma once
// The score lists, as the server writes them and the game reads them: records
// "NazwaUzytkownika:<name>|NajlepszyWynik:<score>;", best first, so a record's place is its rank.
// A record is key/value pairs joined by "|", each pair its key followed at once by its value.
// A list is bounded in code points (the game refuses a longer reply): the best records that fit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/scores/Protocol.hpp"

namespace zorvik::scores {

inline constexpr std::string_view kNameKey = "NazwaUzytkownika:";
inline constexpr std::string_view kScoreKey = "NajlepszyWynik:";
inline constexpr char kPairSeparator = '|';
inline constexpr char kRecordEnd = ';';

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

// The reply cut at every ";": the records, then whatever followed the last ";", which is no record.
std::vector<std::string> splitRecords(std::string_view reply);

// How many records the pieces of splitRecords hold.
inline std::size_t recordCount(const std::vector<std::string>& pieces) {
    return pieces.empty() ? 0 : pieces.size() - 1;
}

// The value of the first pair of `record` that begins with `key`, or empty. Pairs are read one
// by one, so a name that contains a key's text never shifts another value.
std::string GetDataValue(std::string_view record, std::string_view key);

// The list lines "rank. name: score\n" of records [from, to) of the pieces of splitRecords (never
// the piece after the last ";"); ranks count from 1 over the whole list.
std::string listLines(const std::vector<std::string>& pieces, std::size_t from, std::size_t to);

}  // namespace zorvik::scores

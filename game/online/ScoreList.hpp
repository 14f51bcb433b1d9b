#pragma once
// The score lists the server sends: records each ended by ";", a record made of key/value pairs
// joined by "|", each pair its key followed at once by its value. A record's place is its rank.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

inline constexpr std::string_view kNameKey = "NazwaUzytkownika:";
inline constexpr std::string_view kScoreKey = "NajlepszyWynik:";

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

}  // namespace zorvik

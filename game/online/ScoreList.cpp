/*
 * Cuts a score list into records, looks up values in a record by key, and formats a range of
 * records as ranked lines.
 */
#include "game/online/ScoreList.hpp"

#include <algorithm>

namespace zorvik {

std::vector<std::string> splitRecords(std::string_view reply) {
    std::vector<std::string> pieces;
    // One piece more than there are separators: "a;b;" gives "a", "b" and an empty last piece,
    // which `recordCount` leaves out.
    pieces.reserve(std::size_t(std::count(reply.begin(), reply.end(), ';')) + 1);
    std::size_t begin = 0;
    for (std::size_t end; (end = reply.find(';', begin)) != std::string_view::npos; begin = end + 1)
        pieces.emplace_back(reply.substr(begin, end - begin));
    pieces.emplace_back(reply.substr(begin));
    return pieces;
}

std::string GetDataValue(std::string_view record, std::string_view key) {
    std::size_t begin = 0;
    while (begin <= record.size()) {
        std::size_t end = record.find('|', begin);
        // The last pair has no "|" after it and runs to the end of the record; `begin` then
        // becomes size + 1, which ends the loop.
        if (end == std::string_view::npos) end = record.size();
        std::string_view pair = record.substr(begin, end - begin);
        if (pair.starts_with(key)) return std::string(pair.substr(key.size()));
        begin = end + 1;
    }
    return {};
}

// `to` may lie past the end, as it is cut to the record count; a `from` beyond that gives an empty
// text. Index 500 is printed as rank 501.
std::string listLines(const std::vector<std::string>& records, std::size_t from, std::size_t to) {
    std::string lines;
    // Appended piece by piece: a line built apart and then copied cost a copy per record.
    for (std::size_t i = from, end = std::min(to, recordCount(records)); i < end; ++i) {
        lines += std::to_string(i + 1);
        lines += ". ";
        lines += GetDataValue(records[i], kNameKey);
        lines += ": ";
        lines += GetDataValue(records[i], kScoreKey);
        lines += '\n';
    }
    return lines;
}

}  // namespace zorvik

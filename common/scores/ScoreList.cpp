#include "common/scores/ScoreList.hpp"

#include <algorithm>
#include <charconv>

#include "common/text/Utf8.hpp"

namespace zorvik::scores {

bool ScoreListBuilder::add(std::string_view name, std::int32_t score) {
    if (full_) return false;
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, score);
    const std::string_view scoreText(digits, static_cast<std::size_t>(end - digits));
    // Names are stored only after the name rules, so they are valid UTF-8; the pair separator and
    // the record end are one code point each.
    const std::size_t length =
        kNameKey.size() + text::codePointsOfValid(name) + 1 + kScoreKey.size() + scoreText.size() + 1;
    if (codePoints_ + length > limit_) {
        // Ranks must stay true: once one record is left out, so is every one after it.
        full_ = true;
        return false;
    }
    text_.append(kNameKey).append(name).append(1, kPairSeparator).append(kScoreKey).append(scoreText);
    text_.append(1, kRecordEnd);
    codePoints_ += length;
    ++records_;
    return true;
}

std::vector<std::string> splitRecords(std::string_view reply) {
    std::vector<std::string> pieces;
    pieces.reserve(std::size_t(std::count(reply.begin(), reply.end(), kRecordEnd)) + 1);
    std::size_t begin = 0;
    for (std::size_t end; (end = reply.find(kRecordEnd, begin)) != std::string_view::npos; begin = end + 1)
        pieces.emplace_back(reply.substr(begin, end - begin));
    pieces.emplace_back(reply.substr(begin));
    return pieces;
}

std::string GetDataValue(std::string_view record, std::string_view key) {
    std::size_t begin = 0;
    while (begin <= record.size()) {
        std::size_t end = record.find(kPairSeparator, begin);
        if (end == std::string_view::npos) end = record.size();
        std::string_view pair = record.substr(begin, end - begin);
        if (pair.starts_with(key)) return std::string(pair.substr(key.size()));
        begin = end + 1;
    }
    return {};
}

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

}  // namespace zorvik::scores

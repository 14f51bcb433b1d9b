// The score-list parser on any reply: the pieces put together give the reply back, values come
// from inside their record, and list lines of any range are built without reading past the list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/scores/ScoreList.hpp"
#include "fuzz/Check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose a range of records, the rest is the reply.
    const std::size_t from = data[0] % 16, length = data[1] % 16;
    const std::string_view reply(reinterpret_cast<const char*>(data) + 2, size - 2);

    const std::vector<std::string> pieces = zorvik::scores::splitRecords(reply);
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i) joined += ';';
        joined += pieces[i];
    }
    FUZZ_CHECK(joined == reply);

    const std::size_t count = zorvik::scores::recordCount(pieces);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::string_view key : {zorvik::scores::kNameKey, zorvik::scores::kScoreKey}) {
            const std::string value = zorvik::scores::GetDataValue(pieces[i], key);
            FUZZ_CHECK(value.size() <= pieces[i].size());
            FUZZ_CHECK(value.empty() || pieces[i].find(value) != std::string::npos);
        }
    }
    zorvik::scores::listLines(pieces, 0, count);
    zorvik::scores::listLines(pieces, from, from + length);
    return 0;
}

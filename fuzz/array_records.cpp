// Array records on any stored text: names read back write the same text up to the last "*", and
// floats read one per piece, every one finite, surviving their own round trip in count.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "fuzz/Check.hpp"
#include "fuzz/MemoryFiles.hpp"
#include "game/storage/ArrayRecords.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::setEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    zorvik::fuzz::MemoryFiles files;
    engine::StoredSettings settings(files, "settings.json");
    settings.setString(zorvik::recordKey("Lista"), text);

    std::vector<std::string> names;
    zorvik::WczytajTabliceString(settings, "Lista", names, zorvik::EmptyRecordWarning::Log);
    const std::size_t lastEnd = text.rfind('*');
    const std::string recorded = lastEnd == std::string::npos ? std::string() : text.substr(0, lastEnd + 1);
    FUZZ_CHECK(zorvik::ZamienTabliceWTekst(names) == recorded);

    std::vector<float> numbers;
    zorvik::WczytajTabliceFloat(settings, "Lista", numbers, zorvik::EmptyRecordWarning::Silent);
    FUZZ_CHECK(numbers.size() == names.size());
    for (float number : numbers) FUZZ_CHECK(std::isfinite(number));

    zorvik::ZapiszTablice(settings, "Numbers", numbers);
    std::vector<float> again;
    zorvik::WczytajTabliceFloat(settings, "Numbers", again, zorvik::EmptyRecordWarning::Silent);
    FUZZ_CHECK(again.size() == numbers.size());
    return 0;
}

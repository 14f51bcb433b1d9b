// The store's file reader on any file: whatever it loads, it saves, and what it saved loads again
// to the same entries, with no file kept aside the second time.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "fuzz/Check.hpp"
#include "fuzz/MemoryFiles.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::setEcho(false);
    const std::string name = "settings.json";
    zorvik::fuzz::MemoryFiles files;
    files.writeAtomic(name, std::string(reinterpret_cast<const char*>(data), size));
    engine::StoredSettings first(files, name);
    for (const std::string& key : first.keys()) {
        first.getInt(key);
        first.getString(key);
    }
    FUZZ_CHECK(first.save());
    files.remove(name + ".aside");  // the unreadable input, kept aside by the first load

    engine::StoredSettings second(files, name);
    FUZZ_CHECK(!files.exists(name + ".aside"));
    FUZZ_CHECK(second.toJson() == first.toJson());
    return 0;
}

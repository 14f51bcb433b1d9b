// The config reader on any text: either settings or an error naming the file, never both; a text
// that was accepted, read again, gives the same settings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.hpp"
#include "fuzz/Check.hpp"
#include "game/config/BuildSettings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::setEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zorvik::BuildSettingsLoad load = zorvik::parseBuildSettings(text, "fuzz.toml");
    FUZZ_CHECK(load.settings.has_value() == load.error.empty());
    if (!load.settings) {
        FUZZ_CHECK(load.error.find("fuzz.toml") != std::string::npos);
        return 0;
    }
    const zorvik::BuildSettingsLoad again = zorvik::parseBuildSettings(text, "fuzz.toml");
    FUZZ_CHECK(again.settings && *again.settings == *load.settings);
    return 0;
}

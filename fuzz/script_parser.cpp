// The headless script parser on any text: a script or its errors, each error on a line the text has.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "app/script/ScriptParser.hpp"
#include "fuzz/Check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = zorvik::app::parseScript(text);
    if (const auto* errors = std::get_if<std::vector<zorvik::app::ScriptError>>(&parsed)) {
        FUZZ_CHECK(!errors->empty());
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        for (const zorvik::app::ScriptError& error : *errors) {
            FUZZ_CHECK(error.line >= 1 && error.line <= lines);
            FUZZ_CHECK(!error.message.empty());
        }
    }
    return 0;
}

#pragma once
// Money is stored under "Pieniadze" as the decimal text of a signed 64-bit integer. Every change
// parses it first; a text that does not parse abandons the change before anything is written.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class StoredSettings;
}

namespace zorvik {

// Digits with an optional leading "-"; no "+", spaces or separators; out of range is refused.
std::optional<std::int64_t> parseMoney(std::string_view text);

// The stored money, or nothing (and an error in the log) when it does not parse.
std::optional<std::int64_t> readMoney(const engine::StoredSettings& settings);

// Adds `change` (negative to spend) to the stored money. False, with nothing written, when the
// stored text does not parse or the sum leaves the 64-bit range. Does not save.
bool addMoney(engine::StoredSettings& settings, std::int64_t change);
// Whether addMoney would take `change` now; logs why not.
bool canAddMoney(const engine::StoredSettings& settings, std::int64_t change);

}  // namespace zorvik

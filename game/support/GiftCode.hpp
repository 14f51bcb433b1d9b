#pragma once
// Gift codes: what a typed code may be, and the amount its file holds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// ASCII letters, digits, "-" and "_", 1 to 64 of them: a code names a file on the server.
bool isValidGiftCode(std::string_view code);

// The first line of a code file, without a byte-order mark and surrounding blanks (CRLF is
// fine), as a signed 64-bit whole number; nothing when it is not one.
std::optional<std::int64_t> giftCodeAmount(std::string_view fileBytes);

}  // namespace zorvik

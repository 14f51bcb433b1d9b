#pragma once
// Gift codes: what a typed code may be, and the amount its file holds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// ASCII letters, digits, "-" and "_", 1 to 64 of them: a code names a file on the server.
bool isValidGiftCode(std::string_view code);

// The name a device claims a code under in the codes folder before it pays: code + ".txt.claimed-"
// + the device's id (its letters, digits, "-" and "_", 64 at most). No typed code names it (a
// code has no "."), and it does not end in ".txt", so it is no open code either.
std::string claimedCodeName(std::string_view code, std::string_view deviceId);
// Whether a file name of the codes folder is a claim, left there when a device stopped between
// its claim and the claim's delete.
bool isClaimedCodeName(std::string_view fileName);

// The first line of a code file, without a byte-order mark and surrounding blanks (CRLF is
// fine), as a signed 64-bit whole number; nothing when it is not one.
std::optional<std::int64_t> giftCodeAmount(std::string_view fileBytes);

}  // namespace zorvik

/*
 * Checks typed codes, builds and recognises claim names, and reads the amount out of a code file's
 * bytes. codeLetter decides both which codes pass and which letters of a device id are kept.
 */
#include "game/support/GiftCode.hpp"

#include "game/storage/Money.hpp"

namespace zorvik {

namespace {

constexpr std::string_view kClaimMark = ".txt.claimed-";
constexpr std::size_t kMostDeviceLetters = 64;

bool codeLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

bool isValidGiftCode(std::string_view code) {
    if (code.empty() || code.size() > 64) return false;
    for (char c : code)
        if (!codeLetter(c)) return false;
    return true;
}

std::string claimedCodeName(std::string_view code, std::string_view deviceId) {
    std::string device;
    for (char c : deviceId)
        if (codeLetter(c) && device.size() < kMostDeviceLetters) device += c;
    return std::string(code) + std::string(kClaimMark) + (device.empty() ? "device" : device);
}

bool isClaimedCodeName(std::string_view fileName) {
    const std::size_t mark = fileName.find(kClaimMark);
    // Needs text on both sides of the mark: "a.txt.claimed-b" passes, ".txt.claimed-b" and
    // "a.txt.claimed-" do not.
    return mark != std::string_view::npos && mark > 0 && mark + kClaimMark.size() < fileName.size();
}

std::optional<std::int64_t> giftCodeAmount(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // Without a line break find gives npos, and substr then keeps the whole text.
    bytes = bytes.substr(0, bytes.find('\n'));
    constexpr std::string_view blanks = " \t\r";
    std::size_t from = bytes.find_first_not_of(blanks);
    if (from == std::string_view::npos) return std::nullopt;
    // For " 25\r" the first kept index is 1 and the last 2, so the length is 2.
    bytes = bytes.substr(from, bytes.find_last_not_of(blanks) - from + 1);
    return parseMoney(bytes);
}

}  // namespace zorvik

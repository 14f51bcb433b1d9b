/*
 * Turns values into script words. One table serves both directions of the FTP outcomes and the
 * list for messages, so a status added there is known to all three. Texts are escaped byte by
 * byte, and numbers are found by trying ever more decimals until one reads back equal.
 */
#include "app/record/ScriptWords.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zorvik::app {
namespace {

const std::vector<std::pair<engine::FtpStatus, std::string_view>>& ftpWords() {
    using S = engine::FtpStatus;
    static const std::vector<std::pair<S, std::string_view>> words = {
        {S::Done, "done"},         {S::NoConnection, "no-connection"}, {S::TimedOut, "timed-out"},
        {S::Insecure, "insecure"}, {S::LoginRefused, "login-refused"}, {S::Refused, "refused"},
        {S::BadRequest, "bad-request"}, {S::Aborted, "aborted"},      {S::Failed, "failed"}};
    return words;
}

}  // namespace

std::string ftpStatusWord(engine::FtpStatus status) {
    for (const auto& [s, word] : ftpWords())
        if (s == status) return std::string(word);
    // Reached only by a status that is not in the table; it then reads back as Failed.
    return "failed";
}

std::optional<engine::FtpStatus> ftpStatusFromWord(std::string_view word) {
    for (const auto& [s, w] : ftpWords())
        if (w == word) return s;
    return std::nullopt;
}

std::string ftpStatusWords() {
    std::string out;
    for (const auto& entry : ftpWords()) out += (out.empty() ? "" : ", ") + std::string(entry.second);
    return out;
}

std::string quotedWord(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // The cast matters where char is signed: bytes from 0x80 up would be negative,
                // pass for control bytes and break UTF-8 text. Byte 0x1b becomes \x1b, four
                // characters and the terminator in hex.
                if ((unsigned char)c < 0x20 || c == 0x7f) {
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02x", (unsigned char)c);
                    out += hex;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string doubleWord(double value) {
    // Plain decimals (no exponent): the fewest digits after the point that read back exactly.
    char text[400];
    for (int decimals = 0; decimals <= 340; ++decimals) {
        // For 0.25 the tries are "0", "0.2" and "0.25", the first that matches. Very large values
        // are whole numbers and match with no decimals, so long integer parts and long fractions
        // never meet in the buffer.
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

}  // namespace zorvik::app

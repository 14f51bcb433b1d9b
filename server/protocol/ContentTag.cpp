/*
 * Hashes content into a quoted hex tag and derives the tag of its gzip form.
 */
#include "server/protocol/ContentTag.hpp"

#include <array>

#include <openssl/evp.h>

namespace zorvik::scores {

std::string contentTag(std::string_view content) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(content.data(), content.size(), digest.data(), &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string tag = "\"";
    // The high half of each byte comes first, so 0x0f gives "0f"; 16 bytes make 32 digits.
    for (unsigned int i = 0; i < 16 && i < length; ++i) tag.append({kHex[digest[i] >> 4], kHex[digest[i] & 15]});
    return tag + "\"";
}

// Replaces the closing quote with the suffix, so `tag` must be a quoted one, not empty.
std::string gzipTag(const std::string& tag) { return tag.substr(0, tag.size() - 1) + "-gzip\""; }

}  // namespace zorvik::scores

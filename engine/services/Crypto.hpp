#pragma once
// Digest, cipher and text encoding for scrambled stored values. Bytes travel in std::string.
// Declared here, implemented on OpenSSL by the platform (the zorvik_crypto library).
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Md5Digest = std::array<unsigned char, 16>;
// Two-key Triple DES: the first 8 bytes are keys one and three, the last 8 key two.
using DesEde2Key = std::array<unsigned char, 16>;

std::optional<Md5Digest> md5(std::string_view bytes);

// Triple DES (encrypt-decrypt-encrypt, two keys), ECB, PKCS#7 padding. Decryption fails on a
// length that is not a whole number of blocks and on bad padding.
std::optional<std::string> tripleDesEde2EcbEncrypt(const DesEde2Key& key, std::string_view bytes);
std::optional<std::string> tripleDesEde2EcbDecrypt(const DesEde2Key& key, std::string_view bytes);

// Standard Base64 with "=" padding and no line breaks; nothing only for inputs beyond 1.5 GiB.
std::optional<std::string> base64Encode(std::string_view bytes);
// Strict: refuses white space, characters outside the alphabet, a length that is not a multiple
// of 4 and "=" anywhere but in the last two places.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine

/*
 * Wraps OpenSSL's EVP calls for MD5, two-key triple DES in ECB mode and strict Base64. Each
 * function works on whole strings and returns nothing on failure, so a partial result never
 * reaches the caller. Both cipher directions run through one helper, and decoding checks the text
 * before OpenSSL sees it. Lengths are checked wherever they are narrowed to OpenSSL's int.
 */
#include "engine/services/Crypto.hpp"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace engine {
namespace {

constexpr int kDesBlock = 8;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytesOf(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* bytesOf(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

// A failed call leaves OpenSSL's error queue clean for the next user (the TLS of our requests).
std::nullopt_t failed() {
    ERR_clear_error();
    return std::nullopt;
}

// ECB takes no IV, hence the null. OpenSSL's default padding stays on: 16 bytes encrypt to 24 and
// an empty text to 8, while decrypting fails if the last block's padding does not fit.
std::optional<std::string> runCipher(const DesEde2Key& key, std::string_view in, bool encrypt) {
    if (in.size() > std::size_t(INT_MAX - kDesBlock)) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr,
                                      encrypt ? 1 : 0) != 1)
        return failed();
    // Room for one block more than the input, which padding can add; the resize below cuts it to
    // what the two calls wrote.
    std::string out(in.size() + kDesBlock, '\0');
    int body = 0, tail = 0;
    if (EVP_CipherUpdate(context.get(), bytesOf(out), &body, bytesOf(in), int(in.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), bytesOf(out) + body, &tail) != 1)
        return failed();
    out.resize(std::size_t(body + tail));
    return out;
}

bool isBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The number of "=" at the end, or nothing when the text is not strict Base64.
std::optional<std::size_t> base64Padding(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    // Only two "=" are counted, so in "A===" the third is met here and refused.
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!isBase64Letter(text[i])) return std::nullopt;
    return padding;
}

}  // namespace

std::optional<Md5Digest> md5(std::string_view bytes) {
    Md5Digest digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 ||
        size != digest.size())
        return failed();
    return digest;
}

std::optional<std::string> tripleDesEde2EcbEncrypt(const DesEde2Key& key, std::string_view bytes) {
    return runCipher(key, bytes, true);
}

std::optional<std::string> tripleDesEde2EcbDecrypt(const DesEde2Key& key, std::string_view bytes) {
    return runCipher(key, bytes, false);
}

std::optional<std::string> base64Encode(std::string_view bytes) {
    if (bytes.size() > std::size_t(INT_MAX / 4 * 3)) return std::nullopt;
    // The extra byte takes the NUL that EVP_EncodeBlock appends: 4 bytes need 8 letters, so 9 are
    // reserved and 8 kept.
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
    int written = EVP_EncodeBlock(bytesOf(out), bytesOf(bytes), int(bytes.size()));
    out.resize(std::size_t(written));
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::optional<std::size_t> padding = base64Padding(text);
    if (!padding || text.size() > std::size_t(INT_MAX)) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(bytesOf(out), bytesOf(text), int(text.size())) < 0) return failed();
    // EVP_DecodeBlock writes three bytes for every four letters, padding included: "QQ==" gives 3
    // bytes, of which 1 is kept.
    out.resize(out.size() - *padding);
    return out;
}

}  // namespace engine

// MD5, two-key Triple DES (ECB, PKCS#7) and Base64 against vectors computed independently.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Crypto.hpp"

namespace engine {
namespace {

std::string hex(const Md5Digest& digest) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char byte : digest) {
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

// printf 'tajne haslo' | openssl dgst -md5  ->  ecdfb0fe8b11f4844d25ef09988e494d
DesEde2Key testKey() { return *md5("tajne haslo"); }

std::string encrypted(std::string_view plain) { return *base64Encode(*tripleDesEde2EcbEncrypt(testKey(), plain)); }

TEST(Md5Test, MatchesKnownDigests) {
    EXPECT_EQ(hex(*md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(hex(*md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(hex(*md5("tajne haslo")), "ecdfb0fe8b11f4844d25ef09988e494d");
}

TEST(TripleDesTest, MatchesTheOpensslCommandLine) {
    // K=ecdfb0fe8b11f4844d25ef09988e494d
    // printf '2.5' | openssl enc -des-ede-ecb -K $K -a
    EXPECT_EQ(encrypted("2.5"), "4e1yp0d0hvM=");
    // printf '' | openssl enc -des-ede-ecb -K $K -a   (a whole block of padding)
    EXPECT_EQ(encrypted(""), "tXplHabDGPs=");
    // printf 'Zażółć gęślą jaźń' | openssl enc -des-ede-ecb -K $K -a
    EXPECT_EQ(encrypted("Zażółć gęślą jaźń"), "C8ub7Y48eShd2ft9wplx2Ks47hoYR2Ztoz9KIZkGK04=");
}

TEST(TripleDesTest, DecryptsWhatItEncrypts) {
    for (const std::string& plain :
         {std::string(), std::string("12345678"), std::string("a\0b", 3), std::string(100, 'x')}) {
        std::optional<std::string> cipher = tripleDesEde2EcbEncrypt(testKey(), plain);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size() % 8, 0u);
        EXPECT_EQ(tripleDesEde2EcbDecrypt(testKey(), *cipher), plain);
    }
}

TEST(TripleDesTest, RefusesAWrongLengthAndBadPadding) {
    EXPECT_EQ(tripleDesEde2EcbDecrypt(testKey(), ""), std::nullopt);
    EXPECT_EQ(tripleDesEde2EcbDecrypt(testKey(), "1234567"), std::nullopt);
    // printf 'ABCDEFG\x00' | openssl enc -des-ede-ecb -K $K -nopad | base64
    // decrypts to a block whose last byte, 0, is no PKCS#7 padding.
    EXPECT_EQ(tripleDesEde2EcbDecrypt(testKey(), *base64Decode("Xcc2DUByAmA=")), std::nullopt);
}

TEST(Base64Test, EncodesTheStandardVectors) {
    // The vectors of RFC 4648.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}};
    for (auto [plain, text] : vectors) {
        EXPECT_EQ(base64Encode(plain), text);
        EXPECT_EQ(base64Decode(text), plain);
    }
    EXPECT_EQ(base64Decode("+/+/"), std::string("\xfb\xff\xbf", 3));
}

TEST(Base64Test, RefusesAnythingButStrictBase64) {
    for (const char* text : {"Zg", "Zg=", "Zm9", "Z===", "====", "Zm=v", "Zm9v====", "Zm*v", " Zm9v", "Zm9v\n",
                             "Zm9v Zm9v", "Zm9v-_=="})
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
}

}  // namespace
}  // namespace engine

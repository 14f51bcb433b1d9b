#pragma once
// Scrambled values in the store: a text kept enciphered under a key, and a float read back from
// such a text. Nothing in the game calls these; they are reachable as messages by name and as
// class-wide operations.
#include <string>

#include "engine/core/Behaviour.hpp"

namespace engine {
class StoredSettings;
}

namespace zorvik {

class Przycisk2Szyfr : public engine::BehaviourOf<Przycisk2Szyfr> {
public:
    // The pass phrase (49 printable ASCII characters); set from the config at start (useBuildSettings).
    static inline std::string hash;

    // Triple DES (two keys: the MD5 of `hash`), ECB, PKCS#7, as Base64. "BLAD" if it fails.
    static std::string Encrypt(const std::string& input);
    // The text back, or "BLAD" for an empty text, bad Base64, a wrong length or bad padding.
    static std::string Decrypt(const std::string& input);

    // `dane` is "key,value": stores Encrypt(value) under key. Without a comma nothing is stored;
    // a value with a comma is cut at it.
    void ZapiszStringSzyfrowany(std::string dane);
    // Decrypts the text under key `dane` and reads it as a float; 0 and an error if it is not one.
    float OdczytajFloatSzyfrowany(std::string dane);
    void OdczytajIntSzyfrowany(std::string dane);
    void OdczytajStringSzyfrowany(std::string dane);

    // The same two operations on a given store (the ones above use the running game's store).
    static void storeScrambled(engine::StoredSettings& settings, const std::string& dane);
    static float readScrambledFloat(const engine::StoredSettings& settings, const std::string& dane);

    const engine::MessageTable& messages() const override;

private:
    // A message by name has nowhere to return a value to; this receiver drops it.
    void readScrambledFloatMessage(std::string dane);
};

}  // namespace zorvik

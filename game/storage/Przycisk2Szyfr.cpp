/*
 * Enciphers texts for the store and reads them back. Encrypt goes from the pass phrase through MD5
 * and Triple DES to Base64, and Decrypt takes the same steps backwards. The static store
 * operations build on these two, and the instance methods pass them the behaviour's own store.
 * `hash` must be set before the first use and stay the same, or texts stored earlier no longer
 * decrypt.
 */
#include "game/storage/Przycisk2Szyfr.hpp"

#include <optional>
#include <vector>

#include "common/text/Numbers.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/Crypto.hpp"
#include "engine/settings/StoredSettings.hpp"

namespace zorvik {
namespace {

// Returned in place of a result, not thrown. It does not parse as a number, so readScrambledFloat
// ends in its error branch.
constexpr const char* kFailed = "BLAD";

// MD5 yields 16 bytes, exactly two 8-byte DES keys. The key is derived anew on each call, so a
// newly set `hash` takes effect at once.
std::optional<engine::DesEde2Key> passPhraseKey() { return engine::md5(Przycisk2Szyfr::hash); }

std::vector<std::string> splitAtCommas(const std::string& text) {
    // Starting with one empty piece means the list is never empty: "" gives one piece, and "a,"
    // gives "a" and "".
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == ',')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

}  // namespace

std::string Przycisk2Szyfr::Encrypt(const std::string& input) {
    std::optional<engine::DesEde2Key> key = passPhraseKey();
    if (!key) return kFailed;
    std::optional<std::string> enciphered = engine::tripleDesEde2EcbEncrypt(*key, input);
    if (!enciphered) return kFailed;
    return engine::base64Encode(*enciphered).value_or(kFailed);
}

std::string Przycisk2Szyfr::Decrypt(const std::string& input) {
    // Encrypt never produces an empty text, since PKCS#7 pads even an empty input to a full 8-byte
    // block.
    if (input.empty()) return kFailed;
    std::optional<engine::DesEde2Key> key = passPhraseKey();
    std::optional<std::string> bytes = engine::base64Decode(input);
    if (!key || !bytes) return kFailed;
    // The text's bytes are its UTF-8 form already; there is nothing more to decode.
    return engine::tripleDesEde2EcbDecrypt(*key, *bytes).value_or(kFailed);
}

void Przycisk2Szyfr::ZapiszStringSzyfrowany(std::string dane) { storeScrambled(settings(), dane); }

float Przycisk2Szyfr::OdczytajFloatSzyfrowany(std::string dane) { return readScrambledFloat(settings(), dane); }

void Przycisk2Szyfr::OdczytajIntSzyfrowany(std::string) {}

void Przycisk2Szyfr::OdczytajStringSzyfrowany(std::string) {}

void Przycisk2Szyfr::storeScrambled(engine::StoredSettings& settings, const std::string& dane) {
    std::vector<std::string> pieces = splitAtCommas(dane);
    if (pieces.size() < 2) return;
    // For "a,7,9" this stores the enciphered "7" under "a"; the third piece is ignored.
    settings.setString(pieces[0], Encrypt(pieces[1]));
}

float Przycisk2Szyfr::readScrambledFloat(const engine::StoredSettings& settings, const std::string& dane) {
    const std::string text = Decrypt(settings.getString(dane));
    if (std::optional<float> number = text::parseFloat(text)) return *number;
    engine::Log::error("BŁĄD, to nie jest float: " + text);
    return 0;
}

const engine::MessageTable& Przycisk2Szyfr::messages() const {
    // Built on the first call and shared by all instances, which works because the table holds
    // member pointers and no object.
    static const engine::MessageTable table =
        engine::MessageTable()
            .on("ZapiszStringSzyfrowany", &Przycisk2Szyfr::ZapiszStringSzyfrowany)
            .on("OdczytajFloatSzyfrowany", &Przycisk2Szyfr::readScrambledFloatMessage)
            .on("OdczytajIntSzyfrowany", &Przycisk2Szyfr::OdczytajIntSzyfrowany)
            .on("OdczytajStringSzyfrowany", &Przycisk2Szyfr::OdczytajStringSzyfrowany);
    return table;
}

void Przycisk2Szyfr::readScrambledFloatMessage(std::string dane) { OdczytajFloatSzyfrowany(std::move(dane)); }

}  // namespace zorvik

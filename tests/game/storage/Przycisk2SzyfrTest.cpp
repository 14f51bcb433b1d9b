// Scrambled stored values: Triple DES under the MD5 of the pass phrase, as Base64.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/storage/Przycisk2Szyfr.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

// The scrambled texts expected below hold for this phrase only. If it changes, work them out again
// with the commands in the first test.
constexpr const char* kPassPhrase = "Zorvik: lokalne haslo do szyfrowania wartosci 001";

class Przycisk2SzyfrTest : public ::testing::Test {
protected:
    // The phrase is static, shared by the whole program, so it is set before each test and cleared
    // after it; otherwise it would carry over into other tests.
    void SetUp() override { Przycisk2Szyfr::hash = kPassPhrase; }
    void TearDown() override { Przycisk2Szyfr::hash.clear(); }

    enginetest::MemoryFiles files;
    engine::StoredSettings settings{files, "settings.json"};
};

TEST_F(Przycisk2SzyfrTest, EncryptMatchesTheOpensslCommandLine) {
    // P='Zorvik: lokalne haslo do szyfrowania wartosci 001'
    // K=$(printf '%s' "$P" | openssl dgst -md5 -r | cut -d' ' -f1)   # c6464c5e551ebc48f52482c362f62d11
    // printf '2.5' | openssl enc -des-ede-ecb -K $K -a
    EXPECT_EQ(Przycisk2Szyfr::Encrypt("2.5"), "glBKGpdt8sE=");
}

TEST_F(Przycisk2SzyfrTest, DecryptGivesBackAnyText) {
    // The empty text counts too: its scrambled form is not empty, as the next test shows that an
    // empty input gives "BLAD". The accented and Japanese texts show that bytes beyond ASCII
    // survive.
    for (const char* text : {"", "2.5", "Pieniadze", "Zmodyfikowałeś parametry gry!", "言語: 日本語", "a,b"})
        EXPECT_EQ(Przycisk2Szyfr::Decrypt(Przycisk2Szyfr::Encrypt(text)), text) << text;
}

TEST_F(Przycisk2SzyfrTest, DecryptAnswersBladForAnythingItCannotUnscramble) {
    // The lambda swaps the shared phrase, scrambles one value and puts the phrase back. Without
    // the last step the loop below would unscramble everything under the wrong phrase and prove
    // nothing.
    const std::string otherPhrase = [] {
        Przycisk2Szyfr::hash = "a different phrase";
        std::string scrambled = Przycisk2Szyfr::Encrypt("2.5");
        Przycisk2Szyfr::hash = kPassPhrase;
        return scrambled;
    }();
    // Each input fails in its own way: nothing at all, plain text, Base64 without its closing "=",
    // valid Base64 of three bytes where the cipher needs blocks of eight, a trailing space, and a
    // value scrambled under another phrase.
    for (const std::string& text : {std::string(), std::string("2.5"), std::string("glBKGpdt8sE"),
                                    std::string("Zm9v"), std::string("glBKGpdt8sE= "), otherPhrase})
        EXPECT_EQ(Przycisk2Szyfr::Decrypt(text), "BLAD") << text;
}

TEST_F(Przycisk2SzyfrTest, AFloatStoredScrambledReadsBack) {
    // Key and value travel in one string, split at the comma, so that a message with a single
    // argument can carry both.
    Przycisk2Szyfr::storeScrambled(settings, "Key,2.5");
    EXPECT_EQ(settings.getString("Key"), "glBKGpdt8sE=");
    // Exact comparison is fine here, as 2.5 has an exact float form.
    EXPECT_EQ(Przycisk2Szyfr::readScrambledFloat(settings, "Key"), 2.5f);
}

TEST_F(Przycisk2SzyfrTest, AValueIsCutAtItsCommaAndNoCommaStoresNothing) {
    Przycisk2Szyfr::storeScrambled(settings, "Key,2.5,7");
    EXPECT_EQ(Przycisk2Szyfr::Decrypt(settings.getString("Key")), "2.5");
    Przycisk2Szyfr::storeScrambled(settings, "NoComma");
    EXPECT_FALSE(settings.hasKey("NoComma"));
    EXPECT_EQ(settings.keys(), std::vector<std::string>{"Key"});
}

TEST_F(Przycisk2SzyfrTest, ATextThatIsNotAFloatLogsTheErrorAndGivesZero) {
    // Two ways to fail: the first value was never scrambled, so "BLAD" is what gets parsed as a
    // float; the second unscrambles well, but to words.
    settings.setString("Zwykly", "plain text");
    Przycisk2Szyfr::storeScrambled(settings, "Word,dwa i pol");
    engine::Log::setEcho(false);
    engine::Log::Capture log;
    EXPECT_EQ(Przycisk2Szyfr::readScrambledFloat(settings, "Zwykly"), 0.0f);
    EXPECT_EQ(Przycisk2Szyfr::readScrambledFloat(settings, "Word"), 0.0f);
    engine::Log::setEcho(true);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "BŁĄD, to nie jest float: BLAD"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "BŁĄD, to nie jest float: dwa i pol"));
}

TEST_F(Przycisk2SzyfrTest, TheOperationsWorkAsMessagesByNameOnTheGamesStore) {
    // The behaviour works on the world's settings, not on the fixture's, so the checks below read
    // world.settings.
    enginetest::TestWorld world;
    engine::GameObject& object = world.scene().createObject("Cipher");
    Przycisk2Szyfr& behaviour = object.addComponent<Przycisk2Szyfr>();
    EXPECT_EQ(world.scene().sendMessage(object, "ZapiszStringSzyfrowany", std::string("Key,2.5")), 1);
    EXPECT_EQ(world.settings.getString("Key"), "glBKGpdt8sE=");
    EXPECT_EQ(behaviour.OdczytajFloatSzyfrowany("Key"), 2.5f);
    // Messages find their method by a string, so a name that no longer matches shows up only at
    // run time, here as an answer other than 1.
    for (const char* name : {"OdczytajFloatSzyfrowany", "OdczytajIntSzyfrowany", "OdczytajStringSzyfrowany"})
        EXPECT_EQ(world.scene().sendMessage(object, name, std::string("Key")), 1) << name;
    // Reading must not add keys of its own.
    EXPECT_EQ(world.settings.keys(), std::vector<std::string>{"Key"});
}

}  // namespace
}  // namespace zorvik

// The installation label, its folder on the server, the data file and gift-code files.
#include <gtest/gtest.h>

#include "game/support/GiftCode.hpp"
#include "game/support/InstallationLabel.hpp"
#include "game/support/SupportDataFile.hpp"
#include "tests/game/support/SupportWorld.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

TEST(InstallationLabel, KindLetterAndTimeInTheirPattern) {
    const std::tm t = supporttest::at(5, 3, 2019, 14, 7, 9);
    EXPECT_EQ(installationLabel("Handheld", t), "(M) UZYTKOWNIK ZAREJESTROWANY 05-03-2019--14:07:09");
    EXPECT_EQ(installationLabel("Desktop", t), "(D) UZYTKOWNIK ZAREJESTROWANY 05-03-2019--14:07:09");
    // An empty device type is no error: a whole phrase takes the place of the letter between the
    // brackets.
    EXPECT_EQ(installationLabel("", t), "(Nieznany rodzaj urządzenia) UZYTKOWNIK ZAREJESTROWANY 05-03-2019--14:07:09");
}

// A replaced character becomes one underscore, so the length stays the same: the six characters
// before "etc" in the second case give six underscores. Spaces, colons and brackets stay, which
// leaves an ordinary label unchanged. An empty label would give no folder name, so the device's id
// is used in its place.
TEST(InstallationLabel, TheFolderNameNeverLeavesTheUploadFolder) {
    const struct {
        const char *label, *folder;
    } cases[] = {{"(M) UZYTKOWNIK ZAREJESTROWANY 05-03-2019--14:07:09", "(M) UZYTKOWNIK ZAREJESTROWANY 05-03-2019--14:07:09"},
                 {"../../etc", "______etc"},
                 {"a/b\\c", "a_b_c"},
                 {".ukryty", "_ukryty"},
                 {"x\r\nDELE y", "x__DELE y"},
                 {"..", "__"},
                 {"", "URZADZENIE 0123abcd"}};
    for (const auto& c : cases) EXPECT_EQ(installationFolderName(c.label, "0123abcd"), c.folder) << c.label;
}

TEST(SupportDataFile, TitleKeysInTheirOrderAndTheDeviceBlock) {
    enginetest::MemoryFiles files;
    // Just seven keys are set below. The others show how a missing value is printed: nothing after
    // the colon for a text, such as Ocenione, and 0 for a number, such as CzasTrwania. A printed
    // title can differ from its key: NajlepszyWynik comes out as "Najlepszy wynik".
    engine::StoredSettings s(files, "settings.json");
    s.setString("USER", "(D) UZYTKOWNIK ZAREJESTROWANY 01-02-2024--10:11:12");
    s.setInt("WybranyJezyk", 1);
    s.setString("Pieniadze", "-25");
    s.setInt("NajlepszyWynik", 4100);
    s.setString("EkwipunekWMenuT", "Moneta*Klamra*");
    s.setString("OdblokowanyWykrywacz0", "T");
    s.setInt("OstatniCzasWyjscia", 1700000000);
    const std::string expected =
        "\tZapis danych z aplikacji Zorvik\n"
        "USER: (D) UZYTKOWNIK ZAREJESTROWANY 01-02-2024--10:11:12\nwersja(Stare): \nWybranyJezyk: 1\n"
        "WibracjeWykrywacza: \nDzwiekWykrywacza: \nWychodzenie: \nzapisano: \nPieniadze: -25\nCzasTrwania: 0\n"
        "Najlepszy wynik: 4100\nTest(sprawdzenieLegalnosciWyniku): 0\nZarobionePieniadze: 0\n"
        "Super(Przyspieszone szukanie): 0\nWykrywanie: 0\nwczytaj: \nNagrodaFTP: \nEkwipunek (Tablica): \n"
        "WykopaneZiemieX (Tablica): \nWykopaneZiemieY (Tablica): \nDaneFloat (Tablica): \n"
        "EkwipunekWMenu (Tablica): Moneta*Klamra*\nIlosciPrzedmiotowWEkwipunkuWMenu (Tablica): \nOcenione: \n"
        "WybraneTlo: 0\nMinimapka: \nJoyStick: \nAutomatyczneSzukanie: \nWybranyWykrywacz: 0\n"
        "OdblokowanyWykrywacz0: T\nOdblokowanyWykrywacz1: \nOdblokowanyWykrywacz2: \nOdblokowanyWykrywacz3: \n"
        "OdblokowanyWykrywacz4: \nPOWITANIE: \nOstatniCzas: 0\nOstatniCzasWyjscia: 1700000000\n"
        "PierwszyRazWGrze: \nZmniejszBaterie: \n"
        "\tInformacje o urządzeniu użytkownika:\t\n"
        "\tInfo:\nOS: TestOS 1\nRAM memory: 2048 MB\nCPU: Test CPU\nCPU(MHz): 1800MHz\nCPU(cores): 4\n"
        "Graphics: Test GPU\nGraphics memory: 256 MB\nVibration: Yes\nDevice: Mobile\nLanguage: Polish\n";
    // The temporary services object lives until the end of this statement, which is long enough
    // because the report is kept as a string of its own. The kind "Handheld" appears in the report
    // as "Mobile".
    const std::string report = deviceReport(enginetest::NullServices{}.facts, "Handheld", "Polish");
    EXPECT_EQ(supportDataFile(s, report), expected);
}

TEST(GiftCode, WhatACodeMayBe) {
    // The long string of x here is the longest code allowed and the one in the bad list is longer.
    // As x itself is accepted, length alone decides between them.
    for (const char* ok : {"A", "abc-DEF_019", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"})
        EXPECT_TRUE(isValidGiftCode(ok)) << ok;
    // A code becomes a file name on the server, as in Kody/LATO-2024.txt, so dots, slashes and
    // wildcards must not get through.
    for (const char* bad : {"", "../x", "a b", "kod.txt", "*", "zażółć",
                            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"})
        EXPECT_FALSE(isValidGiftCode(bad)) << bad;
}

// In the second case the byte order mark is skipped, the carriage return is trimmed and the
// comment line is ignored, which leaves -500. An empty first line gives no amount even when a
// number follows it. The largest 64-bit value is read in full, and one more gives no amount
// instead of wrapping round. A minus sign is accepted, a plus sign is not.
TEST(GiftCode, TheAmountIsTheTrimmedFirstLine) {
    const struct {
        const char* file;
        std::optional<std::int64_t> amount;
    } cases[] = {{"1500\n", 1500},
                 {"\xEF\xBB\xBF-500\r\nkomentarz\r\n", -500},
                 {"  42 \t\r\n", 42},
                 {"9223372036854775807", INT64_MAX},
                 {"9223372036854775808\n", std::nullopt},
                 {"12abc\n", std::nullopt},
                 {"\n1500\n", std::nullopt},
                 {"", std::nullopt},
                 {"+5", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(giftCodeAmount(c.file), c.amount) << c.file;
}

}  // namespace
}  // namespace zorvik

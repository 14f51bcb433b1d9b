// The older language files: their bytes, the writers, the repair, the loader and unsafe names.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "game/languages/ElementText.hpp"
#include "game/languages/JezykGryOLDFILE.hpp"
#include "game/languages/LadowanieJezyka.hpp"
#include "tests/support/TestWorld.hpp"

using namespace zorvik;
using enginetest::TestWorld;

namespace {

// Runs the writer and the loader of language files in a test world whose files are a map in
// memory. The writer creates three files; the loader opens the one named by the setting
// WybranyJezyk and puts a single line of it into an element's text; the reset deletes the files
// and writes them again shortly after. The setting and the file content must be in place before a
// loader is made, because the helper that makes it also runs the frames in which it reads. The
// last test swaps the map for a real folder.
const char* const kEnglishFile =
    "Start\nSettings\nExit\nZorvik - version \nCheck for updates\nParameters of your device\nBack to the menu\n"
    "Reset your best score\nLook for\nShovel\nEquipment / Pause\nScore: \nTime: \nScore: 0\nGame over\n"
    "Return to menu\nYour score: \nBest score: \nReset files with languages\n";

struct Files {
    Files() {
        // The callback stores the writer's address in this object, so the fixture must stay where
        // it was built. The pointer is null until the scene has been loaded.
        world.engine.registerScene("Files", [this](engine::Scene& s) {
            writer = &s.createObject("Writer").addComponent<JezykGryOLDFILE>();
        });
        world.engine.loadScene("Files");
        world.frames(1);
        // Echo is a setting of the whole process, so the destructor turns it on again for later
        // tests.
        engine::Log::setEcho(false);
    }
    ~Files() { engine::Log::setEcho(true); }
    std::map<std::string, std::string>& files() { return world.platform.fileSystem.files; }
    // An element of `line` with the stored file name, shown after its start steps.
    engine::GameObject& loader(short line, const std::string& wersja = "") {
        engine::GameObject& o = world.scene().createObject("Line" + std::to_string(line));
        addElementText(o, "old");
        auto& l = o.addComponent<LadowanieJezyka>();
        l.Linia = line;
        l.wersja = wersja;
        // Line and version are set before any frame runs, so the start steps already see them.
        world.frames(20);
        return o;
    }
    TestWorld world;
    JezykGryOLDFILE* writer = nullptr;
};

// Counts line ends, so a last line without one is left out: "Start\nExit" gives 1.
int lineCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

TEST(LanguageFiles, WritersCreateThreeFilesOfNineteenLinesAndNeverOverwrite) {
    Files f;
    f.writer->ZapiszJezyki();
    ASSERT_EQ(f.files().size(), 3u);
    EXPECT_EQ(f.files()["EN.jezyk"], kEnglishFile);
    for (const char* name : {"PL.jezyk", "EN.jezyk", "DE.jezyk"}) EXPECT_EQ(lineCount(f.files()[name]), 19) << name;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check.
    EXPECT_EQ(f.files()["PL.jezyk"].rfind("Start\nUstawienia\nWyjście\nZorvik - wersja \n", 0), 0u);
    engine::Log::Capture log;
    f.files()["EN.jezyk"] = "changed";
    f.writer->ZapiszJezyki();
    EXPECT_EQ(log.count("EN.jezyk already exists."), 1);
    // One message for each of the three files: the second call finds them all in place and writes
    // none.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(f.files()["EN.jezyk"], "changed");
}

TEST(LanguageFiles, TheResetRestoresATruncatedFile) {
    Files f;
    f.writer->ZapiszJezyki();
    // This reference points into the map and dies when the reset erases the entry, so the final
    // check looks the file up again.
    std::string& en = f.files()["EN.jezyk"];
    // Cuts at the start of the last line, which leaves 18 complete lines.
    en = en.substr(0, en.rfind("Reset files"));
    ASSERT_EQ(lineCount(en), 18);
    f.writer->WywZresPliZJez();
    EXPECT_EQ(f.files().size(), 0u);  // deleted at once, written after 0.1 s
    f.world.frames(2);
    EXPECT_EQ(f.files()["EN.jezyk"], kEnglishFile);
}

TEST(LanguageFiles, TheLoaderShowsItsLineTheTitleWithTheVersionAndTheRepairPrompts) {
    Files f;
    f.writer->ZapiszJezyki();
    f.world.settings.setString("WybranyJezyk", "EN.jezyk");
    // Two spaces are right here: the stored title ends in one and the version starts with one.
    EXPECT_EQ(elementText(f.loader(4, " 1.0")), "Zorvik - version  1.0");
    EXPECT_EQ(elementText(f.loader(12)), "Score: ");
    EXPECT_EQ(elementText(f.loader(20)), "");  // one past the end: the absent line shows empty

    std::string& en = f.files()["EN.jezyk"];
    en = en.substr(0, en.rfind("Reset files"));
    EXPECT_EQ(elementText(f.loader(19)),
              "CLICK HERE TO TRY REPAIR ERROR WITH LANGUAGE!(KLIKNIJ TU ABY SPRÓBOWAĆ NAPRAWIĆ BŁĄD Z JĘZYKIEM)");
    EXPECT_EQ(elementText(f.loader(25)), "old");  // further out: keeps its text
    en = "Start\n";
    EXPECT_EQ(elementText(f.loader(2)), "CLICK THIS BUTTON AND RESET FILES WITH LANGUAGES!!!(KLIKNIJ TU!!!)");
}

// A file saved by an editor with "\r\n" line ends reads like one with "\n": the title is still
// recognised, and no line shows a stray carriage return.
TEST(LanguageFiles, LinesEndedByCarriageReturnAndNewlineReadLikePlainOnes) {
    for (const char* end : {"\n", "\r\n"}) {
        Files f;
        std::string text;
        for (char c : std::string(kEnglishFile)) text += c == '\n' ? std::string(end) : std::string(1, c);
        f.files()["EN.jezyk"] = text;
        f.world.settings.setString("WybranyJezyk", "EN.jezyk");
        const char* kind = end[0] == '\r' ? "CRLF" : "LF";
        EXPECT_EQ(elementText(f.loader(4, " 1.0")), "Zorvik - version  1.0") << kind;
        EXPECT_EQ(elementText(f.loader(12)), "Score: ") << kind;
        EXPECT_EQ(elementText(f.loader(19)), "Reset files with languages") << kind;
        EXPECT_EQ(elementText(f.loader(20)), "") << kind;
    }
}

TEST(LanguageFiles, WithTheLanguageStoredAsANumberTheLoaderLogsTheMissingFile) {
    Files f;
    f.writer->ZapiszJezyki();
    f.world.settings.setInt("WybranyJezyk", 1);
    engine::Log::Capture log;
    EXPECT_EQ(elementText(f.loader(1)), "old");
    // Nothing follows "memory/" because a number stored under the key gives no file name when read
    // as text.
    EXPECT_TRUE(log.contains("Could not Open the file: memory/ for reading."));
}

TEST(LanguageFiles, ANameThatIsNotAPlainFileNameIsRefusedAndNeverOpened) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("zorvik-langfiles-" + std::to_string(::getpid()));
    fs::create_directories(root / "data");
    {
        std::ofstream(root / "secret.jezyk") << "Start\nSECRET\n";
    }
    engine::PosixFileSystem disk((root / "data").string());
    Files f;
    // The disk is declared before the fixture and so outlives the world that points to it.
    f.world.platform.filesOverride = &disk;
    for (const char* name : {"../secret.jezyk", "sub/EN.jezyk", ".."}) {
        f.world.settings.setString("WybranyJezyk", name);
        // A new capture for each name, so a message about one name can't pass for another.
        engine::Log::Capture log;
        EXPECT_EQ(elementText(f.loader(2)), "old") << name;
        EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                                 std::string("Refused file name \"") + name + "\": only plain names inside the data folder"))
            << name;
    }
    fs::remove_all(root);
}

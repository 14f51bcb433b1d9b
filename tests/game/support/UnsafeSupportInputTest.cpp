// Hostile gift codes and installation labels through the menu's own support paths, against a
// real vsftpd: a code that is no code never reaches the server, and a label never makes a path
// outside the upload folder, whatever bytes it holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/support/SupportNames.hpp"
#include "tests/game/support/SupportWorld.hpp"
#include "tests/support/Vsftpd.hpp"

namespace supporttest {
namespace {

namespace fs = std::filesystem;

struct UnsafeSupportInput : ::testing::Test {
    UnsafeSupportInput() {
        engine::Log::setEcho(false);
        fs::create_directory(server.rootFile("Kody"));
        fs::create_directory(server.rootFile("Wsparcie"));
        // Files a hostile code would reach if it were taken as a path.
        std::ofstream(server.rootFile("sekret.txt")) << "999\n";
        std::ofstream(server.rootFile("Kody/a;b.txt")) << "999\n";
        std::ofstream(server.rootFile("Kody/x' OR '1'='1.txt")) << "999\n";
    }
    ~UnsafeSupportInput() override { engine::Log::setEcho(true); }

    // Every entry of the server's disk, as paths relative to its root.
    std::vector<std::string> everything() {
        std::vector<std::string> paths;
        for (const auto& e : fs::recursive_directory_iterator(server.root()))
            paths.push_back(fs::relative(e.path(), server.root()).string());
        return paths;
    }

    testing_support::Vsftpd server;
};

TEST_F(UnsafeSupportInput, ACodeThatIsNoCodeIsRefusedUnsent) {
    ASSERT_TRUE(server.running());
    const std::string codes[] = {
        "a;b", "a|b", "x' OR '1'='1", "\"cudzy\"", "'; DROP TABLE kody;--", "../sekret", "/sekret", "Kody/a",
        "ctl\x01", "nowa\nlinia", std::string(10000, 'A'),
    };
    for (const std::string& code : codes) {
        SupportWorld w(server.address());
        w.settings.setString(zorvik::kPieniadze, "1000");
        w.frames(1);
        w.tap("OpenShop");
        w.tap("OpenCodes");
        // Set as it is: typing would drop the control bytes before the check sees them.
        w.object("kod").getComponent<engine::UiInputField>()->text = code;
        w.tap("PRZYCISKSPRAWDZKOD");
        ASSERT_TRUE(w.untilIdle());
        const std::string shown = code.substr(0, 20);
        EXPECT_EQ(w.settings.getString(zorvik::kPieniadze), "1000") << shown;
        EXPECT_EQ(w.status("CodeStatus"), "") << shown << ": a wrong code, not a failure";
        EXPECT_EQ(w.object("kod").getComponent<engine::UiInputField>()->text, "") << shown;
    }
    const std::string log = server.protocolLog();
    EXPECT_EQ(log.find("RETR"), std::string::npos) << log;
    EXPECT_EQ(log.find("DELE"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(server.rootFile("sekret.txt")));
    EXPECT_TRUE(fs::exists(server.rootFile("Kody/a;b.txt")));
    EXPECT_TRUE(fs::exists(server.rootFile("Kody/x' OR '1'='1.txt")));
}

TEST_F(UnsafeSupportInput, ALabelNeverLeavesTheUploadFolder) {
    ASSERT_TRUE(server.running());
    const std::string labels[] = {
        "../../ucieczka", "/etc/cron.d", "..", ".ukryty", "a;b|c \"q\" 'x'", "ctl\x01\x1f" "koniec", "w\\lewo\\..\\..",
        std::string(10000, 'L'),
    };
    for (const std::string& label : labels) {
        const std::string shown = label.substr(0, 20);
        SupportWorld w(server.address());
        w.settings.setString(zorvik::kUser, label);
        w.frames(1);
        w.support().ZapytanieSlij();
        w.tap(std::string(zorvik::support::kSendButton));
        ASSERT_TRUE(w.untilIdle()) << shown;
        EXPECT_EQ(w.settings.getString(zorvik::kUser), label) << shown << ": the stored label is the player's";
        for (const std::string& path : everything()) {
            const bool inside = path.rfind("Wsparcie", 0) == 0 || path.rfind("Kody", 0) == 0 || path == "sekret.txt";
            EXPECT_TRUE(inside) << shown << " made " << path;
        }
        // Paid only when the files arrived: one folder under the upload folder holds them.
        std::size_t uploaded = 0;
        for (const auto& folder : fs::directory_iterator(server.rootFile("Wsparcie"))) {
            EXPECT_TRUE(folder.is_directory()) << folder.path();
            if (folder.is_directory()) uploaded += std::distance(fs::directory_iterator(folder), fs::directory_iterator());
        }
        EXPECT_EQ(w.settings.getString(zorvik::kNagrodaFTP) == "DODANA", uploaded > 0) << shown;
        fs::remove_all(server.rootFile("Wsparcie"));
        fs::create_directory(server.rootFile("Wsparcie"));
    }
}

}  // namespace
}  // namespace supporttest

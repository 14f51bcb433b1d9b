// What the desktop tells about itself: language from the locale, a stable id, the machine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/platform/services/DesktopServicesDevice.hpp"
#include "engine/platform/services/HeadlessServices.hpp"
#include "tests/engine/platform/PlatformTestSupport.hpp"

using namespace engine;

namespace {

// Several spellings of one language must give the same name: "pl", "PL_pl" and "pl_PL.UTF-8" are
// all Polish, so case, territory and encoding do not count, and "pt-BR" shows that a hyphen
// separates as well as an underscore. Locales without a language, such as "C" and "POSIX", and
// unknown codes such as "xx" give "Unknown".
TEST(DeviceInfo, LocalesMapToEnglishLanguageNames) {
    const struct {
        const char *locale, *language;
    } cases[] = {
        {"pl_PL.UTF-8", "Polish"}, {"pl", "Polish"},       {"PL_pl", "Polish"},     {"de_DE", "German"},
        {"ru_RU.UTF-8", "Russian"}, {"cs_CZ", "Czech"},    {"tr_TR", "Turkish"},    {"ja_JP.UTF-8", "Japanese"},
        {"en_US", "English"},      {"fr_FR@euro", "French"}, {"es", "Spanish"},    {"it_IT", "Italian"},
        {"pt-BR", "Portuguese"},   {"nb_NO", "Norwegian"}, {"uk_UA", "Ukrainian"}, {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},    {"POSIX", "Unknown"},   {"", "Unknown"},        {"xx_YY", "Unknown"},
    };
    // All rows share this one expectation, so the locale is added to the message to tell which row
    // failed.
    for (const auto& c : cases) EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;
}

// Sets locale variables for one test and puts the old values back.
class LocaleEnvironment : public ::testing::Test {
protected:
    // Saves the present value before changing it, as a copy, because a later setenv may invalidate
    // the pointer from getenv. A null value removes the variable.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    void TearDown() override {
        // Newest first, because one name may be set several times in a test and the value from
        // before the test has to be written last. For LC_ALL in the next test the saved entries
        // are the original, unset and "ja_JP.UTF-8"; going backwards ends on the original.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->second ? setenv(it->first.c_str(), it->second->c_str(), 1) : unsetenv(it->first.c_str());
    }

private:
    // In the order of the set() calls; nullopt records that the variable did not exist, so that
    // TearDown unsets it.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The two variables that outrank LANG are removed first, or the settings of whoever runs the test
// would decide. Each later step adds a higher-ranked variable while the lower ones stay set.
TEST_F(LocaleEnvironment, MessagesLocaleIsRankedAsPosixRanksIt) {
    set("LC_ALL", nullptr);
    set("LC_MESSAGES", nullptr);
    set("LANG", "pl_PL.UTF-8");
    EXPECT_EQ(environmentLanguage(), "Polish");
    set("LC_MESSAGES", "de_DE.UTF-8");
    EXPECT_EQ(environmentLanguage(), "German");
    set("LC_ALL", "ja_JP.UTF-8");
    EXPECT_EQ(environmentLanguage(), "Japanese");
    set("LC_ALL", "");
    EXPECT_EQ(environmentLanguage(), "German");
}

TEST_F(LocaleEnvironment, OverridesWinOverTheMachine) {
    set("LC_ALL", "ru_RU.UTF-8");
    platform_testing::MemoryFileSystem files;
    EXPECT_EQ(chosenLanguage({}), "Russian");
    // LC_ALL still says Russian here, so only the override can explain Czech.
    EXPECT_EQ(chosenLanguage({"Czech", "", std::nullopt}), "Czech");
    EXPECT_EQ(chosenDeviceId({"", "dev-1", std::nullopt}, files), "dev-1");
}

TEST(DeviceInfo, IdFromTheMachineIdIsStableAndDoesNotShowIt) {
    platform_testing::MemoryFileSystem files;
    const std::string machine = "0123456789abcdef0123456789abcdef";
    const std::string id = stableDeviceId(machine, files);

    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(id, machine);
    EXPECT_EQ(stableDeviceId(machine, files), id);
    // A different machine gives a different id, which rules out a constant result.
    EXPECT_NE(stableDeviceId("fedcba9876543210fedcba9876543210", files), id);
    // The id is worked out again from the machine id each time, so nothing needs to be stored.
    EXPECT_TRUE(files.files.empty());
}

TEST(DeviceInfo, WithoutAMachineIdAnIdIsMadeOnceAndKept) {
    platform_testing::MemoryFileSystem files;
    const std::string made = stableDeviceId(std::nullopt, files);

    EXPECT_EQ(made.size(), 32u);
    EXPECT_EQ(files.files.at("device-id"), made);
    // The first call stored its id under "device-id"; this one has to read it back instead of
    // making another.
    EXPECT_EQ(stableDeviceId(std::nullopt, files), made);
    EXPECT_EQ(stableDeviceId(std::string(), files), made);
}

TEST(DeviceInfo, MachineIsDescribedBySystemProcessorAndKernel) {
    const std::string model = machineDescription();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix check.
    EXPECT_EQ(model.rfind("Linux ", 0), 0u) << model;
    EXPECT_GE(std::count(model.begin(), model.end(), ' '), 2);
}

TEST(HeadlessServices, CallsAreLoggedAndRecorded) {
    platform_testing::MemoryFileSystem files;
    HeadlessServices services(files, {.systemLanguage = "Turkish", .deviceId = "d1", .today = std::nullopt});
    // Has to exist before the calls below, whose log lines it collects.
    Log::Capture log;

    services.vibrate(200);
    services.openLink("https://example.org/zorvik");
    services.keepScreenOn(true);

    EXPECT_TRUE(log.contains(LogLevel::Info, "vibrate 200 ms"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "open link https://example.org/zorvik"));
    EXPECT_EQ(services.vibrations(), std::vector<int>{200});
    EXPECT_EQ(services.openedLinks(), std::vector<std::string>{"https://example.org/zorvik"});
    EXPECT_TRUE(services.screenKeptOn());
    EXPECT_EQ(services.systemLanguage(), "Turkish");
    EXPECT_EQ(services.deviceId(), "d1");
    EXPECT_EQ(services.deviceKind(), "Desktop");
    EXPECT_EQ(services.deviceModel(), machineDescription());
}

}  // namespace

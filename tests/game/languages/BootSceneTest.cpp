// The boot scene: the first language column from the system language, stored once.
#include <gtest/gtest.h>

#include "game/languages/ElementText.hpp"
#include "game/languages/ObslugaJezykow.hpp"
#include "game/languages/UruchomGre.hpp"
#include "game/languages/LanguageTable.hpp"
#include "tests/support/TestWorld.hpp"

using namespace zorvik;
using enginetest::TestWorld;

namespace {

// Each test builds a Boot, which fixes the system language and perhaps a stored choice, loads a
// boot scene of one object and runs two frames; the tests then read the settings, the element's
// text or the current scene. Language and stored value are set before loading, since the
// behaviours act on them once the scene starts. Registering an empty Menu Startowe gives the
// hand-over somewhere to go.
struct Boot {
    explicit Boot(const std::string& language, std::optional<int> stored = std::nullopt) {
        world.platform.servicesImpl.language = language;
        if (stored) world.settings.setInt("WybranyJezyk", *stored);
        world.engine.registerScene("Menu Startowe", [](engine::Scene&) {});
        world.engine.registerScene("Boot", [this](engine::Scene& s) {
            element = &s.createObject("Boot");
            addElementText(*element, "");
            element->addComponent<ObslugaJezykow>().Element = 18;  // starts before the boot behaviour
            element->addComponent<UruchomGre>();
        });
        world.engine.loadScene("Boot");
        world.frames(2);
    }
    TestWorld world;
    engine::GameObject* element = nullptr;
};

}  // namespace

TEST(BootScene, FirstLaunchStoresTheColumnOfTheSystemLanguageAndSavesIt) {
    // Languages without a column of their own here, such as Czech or Japanese, share column 1 with
    // English.
    const std::pair<const char*, int> cases[] = {{"Polish", 0}, {"German", 2},   {"Russian", 3}, {"Turkish", 5},
                                                 {"Czech", 1},  {"Japanese", 1}, {"French", 1},  {"English", 1}};
    for (auto [language, column] : cases) {
        Boot boot(language);
        EXPECT_EQ(boot.world.settings.getInt("WybranyJezyk"), column) << language;
        EXPECT_TRUE(boot.world.platform.fileSystem.files.count("settings.json")) << language;
        // The element on the boot object shows the chosen language although it started first.
        EXPECT_EQ(elementText(*boot.element), std::string(*languageCell(column, 18))) << language;
    }
}

TEST(BootScene, AStoredValueIsNeverChanged) {
    // None of these is column 2, which German would choose, so an overwrite shows. The 0 also has
    // to count as a stored value and not as nothing.
    for (int stored : {0, 4, 7}) {
        Boot boot("German", stored);
        EXPECT_EQ(boot.world.settings.getInt("WybranyJezyk"), stored);
    }
}

TEST(BootScene, HandsOverToTheMenuInTheBackground) {
    Boot boot("Polish");
    EXPECT_EQ(boot.world.scene().name(), "Boot");  // the load waits for its delay
    boot.world.frames(10);
    EXPECT_EQ(boot.world.scene().name(), "Menu Startowe");
}

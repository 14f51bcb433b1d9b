/*
 * Stores a language column when none is stored, shows the boot text and starts loading the menu.
 * The column has to be stored before the message goes out, because text elements read it from the
 * settings at each lookup.
 */
#include "game/languages/UruchomGre.hpp"

#include "engine/core/EngineContext.hpp"
#include "engine/core/Scene.hpp"
#include "engine/services/Services.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/languages/LanguageNames.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/shared/SceneNames.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

// Names are matched exactly, capital included; an unknown or empty name gives English.
int bootLanguageColumn(std::string_view systemLanguage) {
    if (systemLanguage == "Polish") return kPolishColumn;
    if (systemLanguage == "German") return kGermanColumn;
    if (systemLanguage == "Russian") return kRussianColumn;
    if (systemLanguage == "Turkish") return kTurkishColumn;
    return kEnglishColumn;  // Czech and Japanese too: the menu's own table differs here
}

void UruchomGre::start() {
    // The player's own choice is never changed here.
    if (!settings().hasKey(kWybranyJezyk)) {
        settings().setInt(kWybranyJezyk, bootLanguageColumn(engine().services().systemLanguage()));
        settings().save();
    }
    // The empty string is the suffix, so the element shows its own row with nothing added.
    sendMessage(gameObject(), languages::kZmienJezykMessage, std::string());
    engine().loadSceneInBackground(kMenuScene);
}

}  // namespace zorvik

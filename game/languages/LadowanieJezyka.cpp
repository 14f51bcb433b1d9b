#include "game/languages/LadowanieJezyka.hpp"

#include "engine/core/EngineContext.hpp"
#include "engine/core/FileSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/languages/ElementText.hpp"
#include "game/languages/LanguageFileText.hpp"
#include "game/languages/LanguageNames.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

const engine::MessageTable& LadowanieJezyka::messages() const {
    static const engine::MessageTable table =
        engine::MessageTable{}.on(languages::kZmienJezykMessage, &LadowanieJezyka::ZmienJezykMessage);
    return table;
}

// The stored text names the file; the file system refuses anything but a plain name in the data folder.
std::string LadowanieJezyka::fileName() const { return settings().getString(kWybranyJezyk); }

void LadowanieJezyka::start() { startRoutine(StartSteps()); }

engine::Routine LadowanieJezyka::StartSteps() {
    // Time for the writers to create a missing file.
    std::string name = fileName();
    if (name.empty() || !engine().files().exists(name)) co_await engine::Wait{0.15f};
    ZmienJezykMessage();
}

void LadowanieJezyka::ZmienJezykMessage() { startRoutine(changeLanguageSteps()); }

engine::Routine LadowanieJezyka::changeLanguageSteps() {
    co_await engine::Wait{0.015f};
    ZaladujJezykZPliku(engine().files().dataDir() + "/" + fileName());
}

void LadowanieJezyka::ZaladujJezykZPliku(std::string file) {
    i = 1;
    engine::FileSystem& files = engine().files();
    std::string prefix = files.dataDir() + "/";
    std::string name = file.rfind(prefix, 0) == 0 ? file.substr(prefix.size()) : file;
    std::optional<std::string> content = !name.empty() && files.exists(name) ? files.read(name) : std::nullopt;
    if (!content) {
        engine::Log::info("Could not Open the file: " + file + " for reading.");
        return;
    }
    const LanguageFileRead read = readLanguageFileLine(*content, Linia, wersja);
    // Counted as the element always counted its reads: one per line, plus the one that finds the end.
    i = short(read.lines + 2);
    if (read.text) setElementText(gameObject(), *read.text);
}

}  // namespace zorvik

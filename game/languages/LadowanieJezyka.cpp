#include "game/languages/LadowanieJezyka.hpp"

#include <sstream>

#include "engine/core/EngineContext.hpp"
#include "engine/core/FileSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/languages/ElementText.hpp"
#include "game/languages/LanguageFileLines.hpp"
#include "game/languages/LanguageNames.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {
namespace {

constexpr std::string_view kRepairLine19 =
    "CLICK HERE TO TRY REPAIR ERROR WITH LANGUAGE!(KLIKNIJ TU ABY SPRÓBOWAĆ NAPRAWIĆ BŁĄD Z JĘZYKIEM)";
constexpr std::string_view kRepairLine2 = "CLICK THIS BUTTON AND RESET FILES WITH LANGUAGES!!!(KLIKNIJ TU!!!)";

}  // namespace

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

void LadowanieJezyka::ZmienJezykMessage() { startRoutine(ZmienJezykSteps()); }

engine::Routine LadowanieJezyka::ZmienJezykSteps() {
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
    std::istringstream in(*content);
    // One pass per line read, plus the read that finds the end of the file (an absent line).
    for (bool more = true; more;) {
        std::string line;
        more = bool(std::getline(in, line));
        // A file saved with "\r\n" line ends reads like one with "\n".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (i == Linia) {
            setElementText(gameObject(), isTitleLine(line) ? line + wersja : line);
            if (!more && Linia == 19) setElementText(gameObject(), std::string(kRepairLine19));
            if (!more && Linia == 2) setElementText(gameObject(), std::string(kRepairLine2));
        }
        ++i;
    }
}

}  // namespace zorvik

/*
 * Creates language files from the built-in line tables, one writer per table index, and never
 * overwrites a file that exists. A reset therefore has to delete the files first and then go
 * through the same writers.
 */
#include "game/languages/JezykGryOLDFILE.hpp"

#include "engine/core/EngineContext.hpp"
#include "engine/core/FileSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "game/languages/LanguageFileLines.hpp"

namespace zorvik {

void JezykGryOLDFILE::writeLanguage(int index, const std::string& file) {
    engine::FileSystem& files = engine().files();
    if (files.exists(file)) {
        engine::Log::info(file + " already exists.");
        return;
    }
    std::string content;
    // Every line, the last included, ends with a newline; the index must lie within the table.
    for (std::string_view line : languageFiles()[std::size_t(index)].lines) {
        content += line;
        content += '\n';
    }
    files.writeAtomic(file, content);
}

// The index picks the content and the argument only the file's name, so the two must be paired as
// ZapiszJezyki does.
void JezykGryOLDFILE::ZapiszPlikJezykPolski(std::string file) { writeLanguage(0, file); }
void JezykGryOLDFILE::ZapiszPlikJezykAngielski(std::string file) { writeLanguage(1, file); }
void JezykGryOLDFILE::ZapiszPlikJezykNiemiecki(std::string file) { writeLanguage(2, file); }

void JezykGryOLDFILE::ZapiszJezyki() {
    const auto& files = languageFiles();
    ZapiszPlikJezykPolski(std::string(files[0].name));
    ZapiszPlikJezykAngielski(std::string(files[1].name));
    ZapiszPlikJezykNiemiecki(std::string(files[2].name));
}

void JezykGryOLDFILE::WywZresPliZJez() { startRoutine(ZresetujPlikiZJezykiem()); }

engine::Routine JezykGryOLDFILE::ZresetujPlikiZJezykiem() {
    engine::FileSystem& files = engine().files();
    for (const LanguageFile& f : languageFiles()) files.remove(std::string(f.name));  // a missing file is fine
    // The routine gives up control for a tenth of a second between deleting and writing, so the
    // files are briefly absent.
    co_await engine::Wait{0.1f};
    ZapiszJezyki();
}

}  // namespace zorvik

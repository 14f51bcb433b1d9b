/*
 * Picks one numbered line out of a language file's text and counts the file's lines in the same
 * pass. It works on views into the content and copies only the line asked for.
 */
#include "game/languages/LanguageFileText.hpp"

#include "game/languages/LanguageFileLines.hpp"

namespace zorvik {
namespace {

constexpr std::string_view kRepairLine19 =
    "CLICK HERE TO TRY REPAIR ERROR WITH LANGUAGE!(KLIKNIJ TU ABY SPRÓBOWAĆ NAPRAWIĆ BŁĄD Z JĘZYKIEM)";
constexpr std::string_view kRepairLine2 = "CLICK THIS BUTTON AND RESET FILES WITH LANGUAGES!!!(KLIKNIJ TU!!!)";

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

LanguageFileRead readLanguageFileLine(std::string_view content, int linia, std::string_view wersja) {
    LanguageFileRead read;
    // The loop does not stop at the wanted line, because the count must cover the whole file.
    for (std::string_view rest = content; !rest.empty(); ++read.lines) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = withoutCarriageReturn(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (linia > 0 && std::size_t(linia) == read.lines + 1)
            read.text = isTitleLine(line) ? std::string(line) + std::string(wersja) : std::string(line);
    }
    if (linia > 0 && std::size_t(linia) == read.lines + 1) {
        if (linia == 19) read.text = std::string(kRepairLine19);
        else if (linia == 2) read.text = std::string(kRepairLine2);
        else read.text = std::string();
    }
    return read;
}

}  // namespace zorvik

#include "game/storage/ArrayRecords.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/text/Numbers.hpp"
#include "engine/core/Log.hpp"
#include "engine/settings/StoredSettings.hpp"

namespace zorvik {
namespace {

constexpr char kElementEnd = '*';

std::string elementText(const std::string& element) { return element; }
std::string elementText(int element) { return std::to_string(element); }
std::string elementText(float element) { return text::formatFloat(element); }

template <class Element>
std::string recordText(const std::vector<Element>& list) {
    std::string text;
    for (const Element& element : list) {
        text += elementText(element);
        text += kElementEnd;
    }
    return text;
}

// The pieces that end with "*", in order; the unterminated tail is not one of them.
std::vector<std::string_view> pieces(std::string_view text) {
    std::vector<std::string_view> out;
    out.reserve(std::size_t(std::count(text.begin(), text.end(), kElementEnd)));
    for (std::size_t end; (end = text.find(kElementEnd)) != std::string_view::npos; text.remove_prefix(end + 1))
        out.push_back(text.substr(0, end));
    return out;
}

// The record's pieces; logs the empty-record warning when asked to.
std::vector<std::string_view> readPieces(const std::string& text, std::string_view nazwa, EmptyRecordWarning warning) {
    if (text.empty() && warning == EmptyRecordWarning::Log)
        engine::Log::warning("Zapis o nazwie:  " + std::string(nazwa) + "  jest pusty!");
    return pieces(text);
}

}  // namespace

std::string recordKey(std::string_view nazwa) { return std::string(nazwa) + "T"; }

std::string ZamienTabliceWTekst(const std::vector<std::string>& tablica) { return recordText(tablica); }
std::string ZamienTabliceWTekst(const std::vector<int>& tablica) { return recordText(tablica); }
std::string ZamienTabliceWTekst(const std::vector<float>& tablica) { return recordText(tablica); }

void ZapiszTablice(engine::StoredSettings& settings, std::string_view nazwa, const std::vector<std::string>& tablica) {
    settings.setString(recordKey(nazwa), ZamienTabliceWTekst(tablica));
}

void ZapiszTablice(engine::StoredSettings& settings, std::string_view nazwa, const std::vector<int>& tablica) {
    settings.setString(recordKey(nazwa), ZamienTabliceWTekst(tablica));
}

void ZapiszTablice(engine::StoredSettings& settings, std::string_view nazwa, const std::vector<float>& tablica) {
    settings.setString(recordKey(nazwa), ZamienTabliceWTekst(tablica));
}

void UsunTablice(engine::StoredSettings& settings, std::string_view nazwa) { settings.deleteKey(recordKey(nazwa)); }

void WczytajTabliceString(const engine::StoredSettings& settings, std::string_view nazwa,
                          std::vector<std::string>& tablica, EmptyRecordWarning warning) {
    const std::string text = settings.getString(recordKey(nazwa));
    tablica.clear();
    for (std::string_view piece : readPieces(text, nazwa, warning)) tablica.emplace_back(piece);
}

void WczytajTabliceFloat(const engine::StoredSettings& settings, std::string_view nazwa,
                         std::vector<float>& tablica, EmptyRecordWarning warning) {
    const std::string text = settings.getString(recordKey(nazwa));
    tablica.clear();
    // Our writer never leaves a piece that is not a number; one comes only from a store edited
    // by hand (or a text starting with "*"). It keeps its place as 0, so that a list read
    // beside this one (y beside x, counts beside names) stays in step with it. One warning per
    // record: a damaged record of thousands of pieces must not flood the log.
    std::size_t refused = 0;
    std::string_view firstRefused;
    for (std::string_view piece : readPieces(text, nazwa, warning)) {
        std::optional<float> number = text::parseFloat(piece);
        if (number && std::isfinite(*number)) {
            tablica.push_back(*number);
            continue;
        }
        if (refused++ == 0) firstRefused = piece;
        tablica.push_back(0);
    }
    if (refused)
        engine::Log::warning("Zapis o nazwie:  " + std::string(nazwa) + "  elementy niebędące liczbą: " +
                             std::to_string(refused) + " (pierwszy: \"" + std::string(firstRefused) +
                             "\"); czytane jako 0");
}

}  // namespace zorvik

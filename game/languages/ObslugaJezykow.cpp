/*
 * Turns a row number into the text on its object: the start step and each message end in show,
 * which looks the cell up in the stored language and writes it. A missing cell is logged and the
 * element keeps its text. Outside the menu, an element with caption rows first sends the points
 * and time captions to the object named "Lopata".
 */
#include "game/languages/ObslugaJezykow.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/languages/ElementText.hpp"
#include "game/languages/LanguageNames.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/shared/SceneNames.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

const engine::MessageTable& ObslugaJezykow::messages() const {
    // Built at the first call and shared by all elements; handlers are found by name.
    static const engine::MessageTable table = engine::MessageTable{}
                                                  .on(languages::kZmienJezykMessage, &ObslugaJezykow::ZmienJezykMessage)
                                                  .on(languages::kUstawTextNaElement, &ObslugaJezykow::UstawTextNaElement)
                                                  .on(languages::kWprowadzOpisPrzedmiotu, &ObslugaJezykow::WprowadzOpisPrzedmiotu);
    return table;
}

std::optional<std::string> ObslugaJezykow::cell(int row) const {
    // The column is read at every lookup, so a change of language shows at the next message.
    int column = settings().getInt(kWybranyJezyk);
    auto text = shownLanguageCell(column, row);
    if (!text) {
        engine::Log::error("Language table has no cell for column " + std::to_string(column) + ", row " +
                           std::to_string(row) + " (element " + gameObject().name() + ")");
        return std::nullopt;
    }
    return std::string(*text);
}

void ObslugaJezykow::show(int row, const std::string& suffix) {
    if (auto text = cell(row)) setElementText(gameObject(), *text + suffix);
}

void ObslugaJezykow::start() {
    if (scene()->name() == kMenuScene) return;  // the menu refreshes its texts itself
    // ElementPunkty alone decides for both captions, so ElementCzas must hold a valid row whenever
    // it is set.
    if (ElementPunkty != 0 && ElementPunkty != -1) {
        auto points = cell(ElementPunkty);
        if (engine::GameObject* lopata = find("Lopata"); lopata && points)
            sendMessage(*lopata, "UstawJezykMessage1", *points);
        auto time = cell(ElementCzas);
        if (engine::GameObject* lopata = find("Lopata"); lopata && time)
            sendMessage(*lopata, "UstawJezykMessage2", *time);
    }
    show(Element);
}

void ObslugaJezykow::ZmienJezykMessage(std::string tekst) { show(Element, tekst); }

void ObslugaJezykow::UstawTextNaElement(int numer) { show(numer); }

void ObslugaJezykow::WprowadzOpisPrzedmiotu(short numer) {
    // With NOKZSNP at 99, object 1 is row 100 and object 80 row 179, the last; object 81 would be
    // row 180 and shows row 50 instead. A negative row is not replaced here: cell logs it and the
    // text stays.
    int row = NOKZSNP + numer;
    show(row < kLanguageRows ? row : kMissingDescriptionRow);
}

}  // namespace zorvik

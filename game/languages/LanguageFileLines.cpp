/*
 * Holds the built-in Polish, English and German texts of the file-based languages and recognises
 * the title line among them. A text's place in its list is its line number less one, so the same
 * place must carry the same caption in all three lists. The title is the fourth text of each list,
 * and isTitleLine() repeats those three strings, so a title must be edited in both places.
 */
#include "game/languages/LanguageFileLines.hpp"

namespace zorvik {

const std::array<LanguageFile, 3>& languageFiles() {
    static const std::array<LanguageFile, 3> files = {{
        {"PL.jezyk",
         {"Start", "Ustawienia", "Wyjście", "Zorvik - wersja ", "Sprawdź dostępność aktualizacji",
          "Parametry twojego urządzenia", "Powrót do menu", "Zresetuj najlepszy wynik(Nieodwracalnie!)", "Szukaj",
          "Łopata", "Ekwipunek / Pauza", "Punkty: ", "Czas: ", "Punkty: 0", "Koniec Gry", "Wróć do menu",
          "Twój wynik: ", "Najlepszy wynik: ", "Zresetuj pliki z językami"}},
        {"EN.jezyk",
         {"Start", "Settings", "Exit", "Zorvik - version ", "Check for updates", "Parameters of your device",
          "Back to the menu", "Reset your best score", "Look for", "Shovel", "Equipment / Pause", "Score: ", "Time: ",
          "Score: 0", "Game over", "Return to menu", "Your score: ", "Best score: ", "Reset files with languages"}},
        {"DE.jezyk",
         {"Start", "Einstellungen", "Ausfahrt", "Zorvik - Version ", "Nach Updates suchen", "Die Parameter des Geräts",
          "Zurück zum Menü", "Setzen Sie das beste Ergebnis", "Suche", "Schaufel", "Ausstattung / Pause", "Punkte: ",
          "Dauer: ", "Punkte: 0", "End Game", "Zurück zum Menü", "Ihr Ergebnis: ", "Bestes Ergebnis: ",
          "Rücksetzen der Dateien von Sprachen"}},
    }};
    return files;
}

bool isTitleLine(std::string_view line) {
    // Case counts: the English and German titles differ only in "version" and "Version".
    return line == "Zorvik - wersja " || line == "Zorvik - version " || line == "Zorvik - Version ";
}

}  // namespace zorvik

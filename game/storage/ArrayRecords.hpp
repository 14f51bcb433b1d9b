#pragma once
// Lists kept in one stored text: every element followed by "*", under the list's name + "T".
// The names P, Q, R are "P*Q*R*"; the floats -12.5, 40 are "-12.5*40*"; an empty list is "".
//
// A DynamicArray here is a std::vector of one element kind: names as strings, positions and the
// round's numbers as floats, counts as ints or floats. A record has no type tag; the reader picks
// strings or floats, and counts come back as floats.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class StoredSettings;
}

namespace zorvik {

// Whether a reader logs "Zapis o nazwie:  N  jest pusty!" for a missing or empty record: the
// round and the inventory pictures do, the menu does not.
enum class EmptyRecordWarning { Log, Silent };

// The stored key of record `nazwa`.
std::string recordKey(std::string_view nazwa);

// The record text of a list; stores nothing.
std::string ZamienTabliceWTekst(const std::vector<std::string>& tablica);
std::string ZamienTabliceWTekst(const std::vector<int>& tablica);
std::string ZamienTabliceWTekst(const std::vector<float>& tablica);

// Writes the record in memory; callers save the store themselves.
void ZapiszTablice(engine::StoredSettings& settings, std::string_view nazwa, const std::vector<std::string>& tablica);
void ZapiszTablice(engine::StoredSettings& settings, std::string_view nazwa, const std::vector<int>& tablica);
void ZapiszTablice(engine::StoredSettings& settings, std::string_view nazwa, const std::vector<float>& tablica);

void UsunTablice(engine::StoredSettings& settings, std::string_view nazwa);

// Empty `tablica`, then fill it with the record's elements. Text after the last "*" is dropped.
// A float piece that is not a finite number reads as 0, with a warning, and keeps its place.
void WczytajTabliceString(const engine::StoredSettings& settings, std::string_view nazwa,
                          std::vector<std::string>& tablica, EmptyRecordWarning warning);
void WczytajTabliceFloat(const engine::StoredSettings& settings, std::string_view nazwa,
                         std::vector<float>& tablica, EmptyRecordWarning warning);

}  // namespace zorvik

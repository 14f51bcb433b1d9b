/*
 * Writes an unfinished round to the stored settings, reads it back, deletes it, and adds a round's
 * finds to the menu inventory. Saving splits the hole list into four parallel records and packs
 * time, points and poses into one list of numbers. Restoring reads the same records, copes with
 * lists of unequal length, and then rebuilds the points label, the minimap marks and the objects
 * of the open holes. The state lives in the round passed in and in its settings; nothing is kept
 * here between calls.
 */
#include "game/round/RoundStore.hpp"

#include <algorithm>

#include "common/text/Numbers.hpp"
#include "engine/core/Log.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/round/InventoryScreen.hpp"
#include "game/round/RoundRules.hpp"
#include "game/round/SavedRound.hpp"
#include "game/round/Wykopywanie.hpp"
#include "game/storage/ArrayRecords.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/storage/RoundLength.hpp"

namespace zorvik {

using engine::GameObject;
using engine::Quaternion;

namespace {

// Names with their counts, from two records read side by side. A name is owned only with a
// count of at least 1: a pair without one (a count below 1, one that did not parse, or none)
// is left out, so the two lists stay in step.
Finds readFinds(const engine::StoredSettings& s, std::string_view namesRecord, std::string_view countsRecord) {
    std::vector<std::string> names;
    std::vector<float> counts;
    WczytajTabliceString(s, namesRecord, names, EmptyRecordWarning::Log);
    WczytajTabliceFloat(s, countsRecord, counts, EmptyRecordWarning::Log);
    Finds finds;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A name beyond the end of the counts is taken as count 0. Three names with the counts 2
        // and 0 give one find: the second fails on its 0, the third has no count.
        int count = i < counts.size() ? text::wholeNumber(counts[i]) : 0;
        if (count < 1) {
            engine::Log::warning("Zapis o nazwie:  " + std::string(countsRecord) + "  nie ma ilości dla \"" +
                                 names[i] + "\"; pominięto");
            continue;
        }
        finds.names.push_back(names[i]);
        finds.counts.push_back(count);
    }
    return finds;
}

// The poses as they stand on the field. The exit question parks the detector at its panel,
// upright; the head turns with it, so its field rotation is the parked one turned back. The
// inventory screen keeps it upright (and so it is stored) but may move it to a description.
SavedPoses fieldPoses(const Wykopywanie& round, const GameObject& detector, const GameObject& head) {
    SavedPoses now = posesOf(detector.transform(), head.transform());
    if (InventoryScreen::holdsDetector(round)) now.detectorAt = round.PierwotnaPozycjaWykrywaczaEQ;
    if (!round.Wpotwierdzenie) return now;
    // The parked detector has no rotation, so `undo` comes out as its rotation before the
    // question. Applied to the head, it turns the head back as the detector would: a head now at
    // 10 degrees, with the detector at 30 before parking, is stored at 40 (about one axis).
    Quaternion undo = round.PierwotnaRotacjaWykrywaczaEXIT * now.detector.inverse();
    return {round.PierwotnaPozycjaWykrywaczaEXIT, round.PierwotnaRotacjaWykrywaczaEXIT, (undo * now.head).normalized()};
}

}  // namespace

// A filled hole keeps its real place in the dug lists and has the marker in both open lists: one
// filled at (3, 4) gives dug 3, 4 and open 111111, 111111. All four lists get one entry a hole, so
// an index means the same hole in each.
HoleRecords holeRecords(const std::vector<Hole>& holes) {
    HoleRecords r;
    for (const Hole& h : holes) {
        r.dugX.push_back(h.x);
        r.dugY.push_back(h.y);
        r.openX.push_back(h.filled ? kFilledHole : h.x);
        r.openY.push_back(h.filled ? kFilledHole : h.y);
    }
    return r;
}

std::vector<Hole> holesFrom(const HoleRecords& r) {
    auto at = [](const std::vector<float>& list, std::size_t i, float otherwise) {
        return i < list.size() ? list[i] : otherwise;
    };
    // The longest list sets the number of holes, so a short record loses none. A missing dug
    // coordinate is taken from the open one, and a missing open coordinate counts as 0.
    std::size_t n = std::max({r.dugX.size(), r.dugY.size(), r.openX.size(), r.openY.size()});
    std::vector<Hole> holes;
    for (std::size_t i = 0; i < n; ++i) {
        float openX = at(r.openX, i, 0), openY = at(r.openY, i, 0);
        // One marker is enough to make the hole filled. A float holds 111111 exactly, so the plain
        // comparison works.
        bool filled = openX == kFilledHole || openY == kFilledHole;
        holes.push_back({at(r.dugX, i, openX), at(r.dugY, i, openY), filled});
    }
    return holes;
}

void RoundStore::save(Wykopywanie& round) {
    engine::StoredSettings& s = round.settings();
    // The flag stands at "N" while the seven records are being replaced and turns to "T" only
    // after the last one, so "T" goes with a full set.
    s.setString(kZapisano, "N");
    std::vector<float> numbers{round.LicznikCzasu, float(round.Punkty)};
    GameObject* detector = round.Wykrywacz.get();
    GameObject* head = round.WykrywaczM.get();
    // Without both objects the list stays at time and points. The restore still takes those two,
    // and the poses are left alone because the list has fewer than six numbers.
    if (detector && head)
        numbers = packRoundNumbers(round.LicznikCzasu, round.Punkty, fieldPoses(round, *detector, *head));
    HoleRecords holes = holeRecords(round.holes);
    ZapiszTablice(s, kEkwipunek, round.Ekwipunek);
    ZapiszTablice(s, kIlosciPrzedmiotowWEkwipunku, round.IlosciPrzedmiotowWEkwipunku);
    ZapiszTablice(s, kWykopaneZiemieX, holes.dugX);
    ZapiszTablice(s, kWykopaneZiemieY, holes.dugY);
    ZapiszTablice(s, kPozycjeWykopaneX, holes.openX);
    ZapiszTablice(s, kPozycjeWykopaneY, holes.openY);
    ZapiszTablice(s, kDaneFloat, numbers);
    s.setString(kZapisano, "T");
    s.save();
}

void RoundStore::restore(Wykopywanie& round) {
    engine::StoredSettings& s = round.settings();
    constexpr auto warn = EmptyRecordWarning::Log;
    std::vector<float> numbers;
    HoleRecords holes;
    Finds finds = readFinds(s, kEkwipunek, kIlosciPrzedmiotowWEkwipunku);
    round.Ekwipunek = std::move(finds.names);
    round.IlosciPrzedmiotowWEkwipunku = std::move(finds.counts);
    WczytajTabliceFloat(s, kWykopaneZiemieX, holes.dugX, warn);
    WczytajTabliceFloat(s, kWykopaneZiemieY, holes.dugY, warn);
    WczytajTabliceFloat(s, kPozycjeWykopaneX, holes.openX, warn);
    WczytajTabliceFloat(s, kPozycjeWykopaneY, holes.openY, warn);
    WczytajTabliceFloat(s, kDaneFloat, numbers, warn);
    round.holes = holesFrom(holes);
    // With fewer than two numbers the time and points stay as the round has them. A time that is
    // refused becomes the full length last chosen for a new round: 10 minutes give 600.2 s.
    if (numbers.size() >= 2) {
        const float fullTime = float(storedRoundLength(s, kOstatnioUstawionyCzasTrwaniaRundy)) * 60.0f + 0.2f;
        round.LicznikCzasu = restoredTime(numbers[0]).value_or(fullTime);
        round.Punkty = restoredWhole(numbers[1], "points").value_or(0);
    }
    if (round.Wykrywacz && round.WykrywaczM)
        restoreRoundPoses(numbers, round.Wykrywacz->transform(), round.WykrywaczM->transform());
    round.showPoints();
    // Filled holes are marked too: a mark shows where something was dug, not whether the hole is
    // open.
    if (round.mm)
        for (const Hole& h : round.holes) round.markOnMinimap(h.x, h.y);
    for (std::size_t i = 0; i < round.holes.size(); ++i) {
        const Hole& h = round.holes[i];
        if (h.filled || !round.WykopanaZiemia) continue;
        // The object's name is the hole's index in `round.holes`, which fillHole reads back to
        // find the hole. Filled holes get no object but keep their place in the list, so the index
        // must come from the whole list: with hole 0 filled, the first object is named "1".
        round.instantiate(*round.WykopanaZiemia, {h.x, h.y, 7}, Quaternion::identity()).setName(std::to_string(i));
    }
}

// Removes the seven records that `save` writes and sets the flag back to "N". A record added to
// `save` has to be added to this list as well.
void RoundStore::erase(Wykopywanie& round) {
    engine::StoredSettings& s = round.settings();
    for (std::string_view record : {kEkwipunek, kIlosciPrzedmiotowWEkwipunku, kWykopaneZiemieX, kWykopaneZiemieY,
                                    kPozycjeWykopaneX, kPozycjeWykopaneY, kDaneFloat})
        UsunTablice(s, record);
    s.setString(kZapisano, "N");
    s.save();
}

// Takes the finds from the round in memory, not from its saved records. It does not call `save()`
// on the settings; the caller has to.
void RoundStore::mergeIntoMenu(Wykopywanie& round) {
    engine::StoredSettings& s = round.settings();
    Finds menu = readFinds(s, kEkwipunekWMenu, kIlosciPrzedmiotowWEkwipunkuWMenu);
    mergeFinds(menu, Finds{round.Ekwipunek, round.IlosciPrzedmiotowWEkwipunku});
    ZapiszTablice(s, kEkwipunekWMenu, menu.names);
    ZapiszTablice(s, kIlosciPrzedmiotowWEkwipunkuWMenu, menu.counts);
}

}  // namespace zorvik

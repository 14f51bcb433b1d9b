// The all-players panel: the whole ranking in pages of 500 with global ranks, and the rank of
// this device's name.
#include <algorithm>

#include "common/scores/ScoreList.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/languages/ElementText.hpp"
#include "game/online/LadowanieDanychZBazyDanych.hpp"
#include "game/online/OnlineNames.hpp"
#include "game/online/ReplyText.hpp"
#include "game/online/ScoreRequest.hpp"

namespace zorvik {

using Kind = ScoreOutcome::Kind;

void LadowanieDanychZBazyDanych::ZaladujWszystkieWyniki() { startRoutine(WszystkieWyniki()); }

engine::Routine LadowanieDanychZBazyDanych::WszystkieWyniki() {
    // Taken before the wait: if a second load starts meanwhile, allLoads_ becomes 2 and this one,
    // holding 1, gives up when it resumes.
    const std::uint64_t load = ++allLoads_;
    showRow(InfoTextWszystkieWyniki, online::kRowLoading);
    ScoreOutcome outcome;
    co_await exchange(engine().services().http(), buildSettings(), scores::kAllPlayersScript, {}, outcome);
    // A newer load is on its way: this one's list and status are out of date.
    if (load != allLoads_) co_return;
    if (outcome.kind == Kind::TimedOut) showRow(InfoTextWszystkieWyniki, online::kRowTimedOut);
    else if (outcome.kind == Kind::TransportError) showRow(InfoTextWszystkieWyniki, online::kRowNoInternetList);
    else co_await holdAllPlayers(std::move(outcome.text), load);
}

engine::Routine LadowanieDanychZBazyDanych::holdAllPlayers(std::string reply, std::uint64_t load) {
    // Characters never outnumber bytes, so only a reply of more bytes than the bound is counted.
    if (reply.size() > scores::kAllPlayersLimit && replyLength(reply) > scores::kAllPlayersLimit) {
        engine::Log::warning("OdczytajTopWszystkichNajlepszychWynikow: the list is too long (" + replySummary(reply) +
                             ")");
        showRow(InfoTextWszystkieWyniki, online::kRowDownloadError);
        if (engine::GameObject* list = NajlepszeWynikiTextWszystkieWyniki.get())
            setElementText(*list, std::string(online::kListPlaceholder));
        co_return;
    }
    // The view stays valid across frames because reply is a by-value parameter, kept in the
    // routine's frame.
    const std::string_view text = reply;
    std::vector<std::string> records;
    // One piece for each ";" and one for the tail: "a;b;" reserves 3, so the vector does not grow
    // during the split.
    records.reserve(std::size_t(std::count(text.begin(), text.end(), ';')) + 1);
    std::vector<std::size_t> own;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(';', begin)) != std::string_view::npos; begin = end + 1) {
        records.emplace_back(text.substr(begin, end - begin));
        // The own name is looked for during the split, which saves a second pass. With tn empty
        // the search is skipped, or records without a name would match it.
        if (!tn.empty() && scores::GetDataValue(records.back(), scores::kNameKey) == tn)
            own.push_back(records.size() - 1);
        // The pieces gather in a local vector, so TopWynikow keeps the former list until the whole
        // reply is split, and a load dropped halfway leaves it untouched.
        if (records.size() % kRecordsPerFrame == 0) {
            co_await engine::NextFrame{};
            if (load != allLoads_) co_return;
        }
    }
    // The tail is kept even when empty, because recordCount takes one off the number of pieces.
    records.emplace_back(text.substr(begin));
    TopWynikow = std::move(records);
    ileWszystkichWynikow = int(scores::recordCount(TopWynikow));
    // Rounds up: 1000 records give 1499 / 500 = 2 pages, 1001 give 1500 / 500 = 3.
    iloscStron = int((scores::recordCount(TopWynikow) + online::kPageRecords - 1) / online::kPageRecords);
    OdnajdzPozycjeWRankingu(own);
    WczytajStroneRankingu(true);
}

void LadowanieDanychZBazyDanych::OdnajdzPozycjeWRankingu(const std::vector<std::size_t>& matches) {
    engine::GameObject* rank = twojaPozycjaText.get();
    if (!rank) return;
    // Index 0 is sent as " 1". A name that is set but not in the list sends nothing, so the label
    // keeps its text.
    for (std::size_t i : matches) sendMessage(*rank, "ZmienJezykMessage", " " + std::to_string(i + 1));
    if (tn.empty()) setElementText(*rank, "");
}

void LadowanieDanychZBazyDanych::WczytajStroneRankingu(bool first) {
    // Never past the records in hand, whichever list they came from.
    const std::size_t count = std::min(std::size_t(std::max(ileWszystkichWynikow, 0)), scores::recordCount(TopWynikow));
    // With no records the list, the page number and the status row all stay as they are.
    if (count == 0) return;
    if (first) numerStrony = 0;
    // On page index 2 of 1001 records, from is 1000 and the end is min(1500, 1001), so the page
    // holds one line.
    const std::size_t from = std::size_t(numerStrony) * online::kPageRecords;
    if (engine::GameObject* list = NajlepszeWynikiTextWszystkieWyniki.get())
        setElementText(*list, scores::listLines(TopWynikow, from, std::min(from + online::kPageRecords, count)));
    if (engine::GameObject* page = infoNumerStrony.get())
        setElementText(*page, std::to_string(numerStrony + 1) + "/" + std::to_string(iloscStron));
    if (engine::GameObject* content = Content.get()) content->transform().setLocalPosition({0, 0, 0});
    showRow(InfoTextWszystkieWyniki, online::kRowRanking);
    // Moves on to the page the next call will show, and from the last back to the first: with
    // three pages 0, 1, 2, 0. The indicator above must therefore be written before this.
    numerStrony = numerStrony + 1 >= iloscStron ? 0 : numerStrony + 1;
}

void LadowanieDanychZBazyDanych::WyczyscWszystkieWyniki() {
    // Empties the strings but keeps the pieces, so the record count does not change.
    for (std::string& record : TopWynikow) record.clear();
    if (engine::GameObject* list = NajlepszeWynikiTextWszystkieWyniki.get())
        setElementText(*list, std::string(online::kClearedList));
}

}  // namespace zorvik

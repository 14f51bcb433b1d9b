// The best-scores panel: the ten best players as the server lists them.
#include "common/scores/ScoreList.hpp"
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

void LadowanieDanychZBazyDanych::ZaladujTOP() { startRoutine(TOP()); }

engine::Routine LadowanieDanychZBazyDanych::TOP() {
    // Counted apart from the all-players loads, so a load of one list does not cancel a load of
    // the other.
    const std::uint64_t load = ++topLoads_;
    showRow(InfoText, online::kRowLoading);
    ScoreOutcome outcome;
    co_await exchange(engine().services().http(), buildSettings(), scores::kBestTenScript, {}, outcome);
    // A newer load is on its way: this one's list and status are out of date.
    if (load != topLoads_) co_return;
    // Either failure changes only the status row; the list on screen and the records in hand stay.
    if (outcome.kind == Kind::TimedOut) showRow(InfoText, online::kRowTimedOut);
    else if (outcome.kind == Kind::TransportError) showRow(InfoText, online::kRowNoInternetList);
    else showBestTen(outcome.text);
}

void LadowanieDanychZBazyDanych::showBestTen(const std::string& reply) {
    engine::GameObject* list = NajlepszeWynikiText.get();
    // Checked before the split, so an overlong reply never replaces TopWynikow.
    if (replyLength(reply) > scores::kBestTenLimit) {
        engine::Log::warning("OdczytajTopNajlepszychWynikow: the list is too long (" + replySummary(reply) + ")");
        showRow(InfoText, online::kRowDownloadError);
        if (list) setElementText(*list, std::string(online::kListPlaceholder));
        return;
    }
    // The all-players panel pages through this same vector, while ileWszystkichWynikow keeps its
    // old value. That is why WczytajStroneRankingu takes the smaller count: 1200 there and ten
    // records here give 10.
    TopWynikow = scores::splitRecords(reply);
    // "a;b;" splits into three pieces but counts two records, so the empty tail gets no line.
    if (list) setElementText(*list, scores::listLines(TopWynikow, 0, scores::recordCount(TopWynikow)));
    showRow(InfoText, online::kRowTopTen);
}

}  // namespace zorvik

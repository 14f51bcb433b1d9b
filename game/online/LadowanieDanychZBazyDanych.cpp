/*
 * Runs the score server requests as routines and turns their outcomes into messages and label
 * text. Each routine here co_awaits exchange(), which fills a ScoreOutcome living in the routine's
 * own frame, and then branches on its kind. The advert chance and the clock report back even when
 * the request failed, by a fallback value or an error message, so the receiver is told either way.
 * The name read stores its result in tn, which the all-players ranking later compares with the
 * listed names to find the player's own rank.
 */
#include "game/online/LadowanieDanychZBazyDanych.hpp"

#include <optional>

#include "common/text/Numbers.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/languages/ElementText.hpp"
#include "game/online/OnlineNames.hpp"
#include "game/online/ReplyText.hpp"
#include "game/online/ScoreRequest.hpp"
#include "game/shared/ControllerMessages.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

using Kind = ScoreOutcome::Kind;

// A value out of range becomes 0 and is not cut down to the bound: kHighestScore itself passes,
// kHighestScore + 1 gives 0, and so do 0 and -5.
int boundedBestScore(int stored) { return stored > scores::kHighestScore || stored <= 0 ? 0 : stored; }

const engine::MessageTable& LadowanieDanychZBazyDanych::messages() const {
    using L = LadowanieDanychZBazyDanych;
    namespace o = online;
    // Built on the first call and shared by all instances; it can be, because it holds member
    // pointers and no object.
    static const engine::MessageTable table =
        engine::MessageTable{}
            .on(std::string(o::kCzas), &L::startTimeRequest)
            .on(std::string(o::kZaladujTOP), &L::ZaladujTOP)
            .on(std::string(o::kSprawdzMozliwoscZarejestrowania), &L::SprawdzMozliwoscZarejestrowania)
            .on(std::string(o::kSprawdzPoprawnoscWpisaniaNazwy), &L::SprawdzPoprawnoscWpisaniaNazwy)
            .on(std::string(o::kZarejestrujUzytkownika), &L::ZarejestrujUzytkownika)
            .on(std::string(o::kDeinteraktywujPrzyciskiRejestracji), &L::DeinteraktywujPrzyciskiRejestracji)
            .on(std::string(o::kZaladujWszystkieWyniki), &L::ZaladujWszystkieWyniki)
            .on(std::string(o::kWczytajStroneRankingu), &L::WczytajStroneRankingu)
            .on(std::string(o::kWyczyscWszystkieWyniki), &L::WyczyscWszystkieWyniki);
    return table;
}

void LadowanieDanychZBazyDanych::start() {
    hookNameField();
    runStartupRequests();
}

void LadowanieDanychZBazyDanych::runStartupRequests() {
    // Two separate routines, so a slow advert reply does not hold up the score update.
    startRoutine(WezRozneInfo());
    startRoutine(AktualizujWynik());
}

void LadowanieDanychZBazyDanych::startTimeRequest() { startRoutine(Czas()); }

engine::Routine LadowanieDanychZBazyDanych::WezRozneInfo() {
    ScoreOutcome outcome;
    co_await exchange(engine().services().http(), buildSettings(), scores::kAdvertChanceScript, {}, outcome);
    std::optional<int> chance;
    // A short reply that is no number falls back like a failed request: no house advert.
    if (outcome.kind == Kind::Reply && replyLength(outcome.text) < scores::kChanceLimit)
        chance = text::parseWhole<int>(outcome.text);
    // Covers both an overlong reply and one that is no number. Failed requests are left out, since
    // exchange() has already logged them.
    if (outcome.kind == Kind::Reply && !chance)
        engine::Log::warning("rozneInfo: the reply is no advert chance (" + replySummary(outcome.text) + ")");
    // Sent on every path: a reply of "40" sends 40, while a time-out, an error or an unreadable
    // reply sends kNoAdvertChance.
    sendMessage(gameObject(), controller::kUstawSzanseNaMojaReklame, chance.value_or(online::kNoAdvertChance));
}

engine::Routine LadowanieDanychZBazyDanych::Czas() {
    ScoreOutcome outcome;
    co_await exchange(engine().services().http(), buildSettings(), scores::kTimeScript, {}, outcome);
    if (outcome.kind == Kind::TimedOut) {
        // The flag tells the two failures apart: true for a time-out, false for a transport error
        // or an unreadable reply.
        sendMessage(gameObject(), controller::kBladWczytywaniaCzasu, true);
        co_return;
    }
    std::optional<int> seconds;
    // Trimmed first, so a line break after the digits does not reach the number parser.
    if (outcome.kind == Kind::Reply) seconds = text::parseWhole<int>(trimmed(outcome.text));
    if (outcome.kind == Kind::Reply && !seconds)
        engine::Log::warning("Czas: the reply is no time in seconds (" + replySummary(outcome.text) + ")");
    // A reply that is no number fails like the transport, so the menu never waits for a time.
    if (seconds)
        sendMessage(gameObject(), controller::kWczytajCzas, *seconds);
    else
        sendMessage(gameObject(), controller::kBladWczytywaniaCzasu, false);
}

engine::Routine LadowanieDanychZBazyDanych::AktualizujWynik() {
    engine::Http& http = engine().services().http();
    const BuildSettings& config = buildSettings();
    const std::string device = engine().services().deviceId();
    const int score = boundedBestScore(settings().getInt(kNajlepszyWynik));
    // The values must stand in the order of the script's fields, because formOf pairs them by
    // position.
    const std::vector<engine::FormField> updateForm =
        formOf(scores::kUpdateScoreScript, {device, std::to_string(score), config.accessCode});
    ScoreOutcome update;
    // Waits for the update to end before the name is asked for, so the two budgets can add up.
    co_await exchange(http, config, scores::kUpdateScoreScript, updateForm, update);
    // Whatever became of the update, the name is read.
    const std::vector<engine::FormField> nameForm = formOf(scores::kRegisteredNameScript, {device});
    ScoreOutcome name;
    co_await exchange(http, config, scores::kRegisteredNameScript, nameForm, name);
    if (name.kind == Kind::Reply) showRegisteredName(name.text);
}

void LadowanieDanychZBazyDanych::showRegisteredName(const std::string& reply) {
    engine::GameObject* label = twojaNazwaText.get();
    // Only an empty reply clears tn. A server failure or an overlong reply leaves the name read
    // earlier in place and changes just the label.
    if (reply.empty()) {
        tn.clear();
        if (label) setElementText(*label, "");
    } else if (reply == scores::kServerFailed) {
        if (label) sendMessage(*label, "UstawTextNaElement", online::kRowDownloadError);
    } else if (replyLength(reply) < scores::kNameLimit) {
        tn = reply;
        if (label) sendMessage(*label, "ZmienJezykMessage", " " + reply);
    } else {
        engine::Log::warning("OdczytajDaneDoRejestracji: the name is too long (" + replySummary(reply) + ")");
        if (label) sendMessage(*label, "ZmienJezykMessage", std::string(online::kNameError));
    }
}

}  // namespace zorvik

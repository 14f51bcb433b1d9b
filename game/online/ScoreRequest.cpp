/*
 * Builds a script's address and form and runs the request to one of three outcomes. A caller
 * prepares the fields with formOf, then co_awaits exchange() and reads the outcome it wrote.
 * Waiting is done by polling, so the game keeps running meanwhile.
 */
#include "game/online/ScoreRequest.hpp"

#include <cassert>

#include "engine/core/Log.hpp"
#include "game/config/BuildSettings.hpp"

namespace zorvik {

std::string scriptAddress(const BuildSettings& settings, const scores::ScriptInfo& script) {
    return settings.scoreServerAddress + scores::fileNameOf(script, settings.scriptSuffix);
}

std::vector<engine::FormField> formOf(const scores::ScriptInfo& script, std::initializer_list<std::string> values) {
    assert(values.size() == script.fields.size());
    std::vector<engine::FormField> form;
    auto value = values.begin();
    // Stops at the shorter of the two lists, so a mismatch cannot read past either end when
    // asserts are compiled out.
    for (std::size_t i = 0; i < script.fields.size() && value != values.end(); ++i, ++value)
        form.push_back({std::string(script.fields[i]), *value});
    return form;
}

engine::Routine exchange(engine::Http& http, const BuildSettings& settings, const scores::ScriptInfo& script,
                         std::vector<engine::FormField> fields, ScoreOutcome& out) {
    const std::string address = scriptAddress(settings, script);
    std::unique_ptr<engine::HttpTransfer> transfer = script.isPost ? http.postForm(address, fields) : http.get(address);
    float budget = script.budget;
    // A budget of 10 seconds allows about 100 waits of 0.1; a transfer that is already complete
    // costs none.
    while (!transfer->complete() && budget > 0) {
        co_await engine::Wait{kPollSeconds};
        budget -= kPollSeconds;
    }
    const std::string name(script.baseName);
    // Asked again after the loop, so a reply that came during the last wait still counts.
    if (!transfer->complete()) {
        transfer->abort();
        engine::Log::info(name + ": no reply in time; the request was aborted");
        out = {ScoreOutcome::Kind::TimedOut, {}};
    } else if (!transfer->error().empty()) {
        engine::Log::warning(name + ": " + transfer->error());
        out = {ScoreOutcome::Kind::TransportError, transfer->error()};
    } else {
        out = {ScoreOutcome::Kind::Reply, transfer->body()};
    }
}

}  // namespace zorvik

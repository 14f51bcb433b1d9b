/*
 * Carries out one request to a score script and sorts its end into a time-out, a transport error
 * or a reply. The caller's `out`, `script` and `settings` are held by reference, so they must
 * outlive the wait.
 */
#include "game/online/ScoreRequest.hpp"

#include "engine/core/Log.hpp"

namespace zorvik {

engine::Routine exchange(engine::Http& http, const BuildSettings& settings, const ScoreScript& script,
                         std::vector<engine::FormField> fields, ScoreOutcome& out) {
    const std::string address = scriptAddress(settings, script);
    std::unique_ptr<engine::HttpTransfer> transfer = script.isForm ? http.postForm(address, fields) : http.get(address);
    float budget = script.budget;
    while (!transfer->complete() && budget > 0) {
        co_await engine::Wait{kPollSeconds};
        // Time is counted in polls, not measured: a budget of 1 with polls of 0.25 allows four
        // waits.
        budget -= kPollSeconds;
    }
    const std::string name(script.baseName);
    // Asked again after the loop, so a transfer that completes during the last wait still counts.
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

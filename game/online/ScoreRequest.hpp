#pragma once
// One exchange with the score server, as every script has it: the request, then waits of
// kPollSeconds while the script's budget lasts (the budget counts waits, not the real time that
// passed), then one of three outcomes.
#include <initializer_list>
#include <string>
#include <vector>

#include "common/scores/Scripts.hpp"
#include "engine/core/Routine.hpp"
#include "engine/services/Http.hpp"

namespace zorvik {

struct BuildSettings;

// How often a waiting routine looks whether its reply has come.
inline constexpr float kPollSeconds = 0.1f;

// The script's full address under the configured base address and suffix.
std::string scriptAddress(const BuildSettings& settings, const scores::ScriptInfo& script);

// The script's form: its fields' names, in their order, with these values.
std::vector<engine::FormField> formOf(const scores::ScriptInfo& script, std::initializer_list<std::string> values);

struct ScoreOutcome {
    enum class Kind {
        TimedOut,        // still running when the budget was spent; aborted and released
        TransportError,  // no reply: no connection, a failed transfer, a status outside 2xx
        Reply,
    };
    Kind kind = Kind::TimedOut;
    // The reply's body, or the error text.
    std::string text;
};

// Runs the exchange with `fields` (a POST when the script takes a form, else a GET) and writes
// its outcome to `out`. A transport error is logged under the script's base name, so the log
// never shows the secret part of an address.
engine::Routine exchange(engine::Http& http, const BuildSettings& settings, const scores::ScriptInfo& script,
                         std::vector<engine::FormField> fields, ScoreOutcome& out);

}  // namespace zorvik

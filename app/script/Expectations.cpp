/*
 * Compares one fact of the running game with what a script line expects and words the difference.
 * The object checks look the name up with `Scene::find`, and those for text and depth hand a
 * failed lookup to `checkExists`, so the three give the same reasons. The checks only read state;
 * an empty result means the check held, and otherwise the text says what was found.
 */
#include "app/script/Expectations.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "common/text/Numbers.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ObjectText.hpp"
#include "engine/settings/StoredSettings.hpp"

namespace zorvik::app {
namespace {

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// Searches the object list itself and does not test the active flag, so it tells "inactive" from
// "absent" only after `find` has failed. Destroyed objects still in the list do not count.
bool existsInactive(const engine::Scene& scene, const std::string& name) {
    return std::any_of(scene.objects().begin(), scene.objects().end(),
                       [&](const auto& o) { return !o->destroyed() && o->name() == name; });
}

}  // namespace

Failure checkExists(const engine::Scene& scene, const std::string& object) {
    if (scene.find(object)) return {};
    if (existsInactive(scene, object)) return inQuotes(object) + " exists but is not active";
    return "no object named " + inQuotes(object) + " in scene " + inQuotes(scene.name());
}

Failure checkMissing(const engine::Scene& scene, const std::string& object) {
    if (!scene.find(object)) return {};
    return inQuotes(object) + " exists and is active";
}

Failure checkSetting(const engine::StoredSettings& settings, const std::string& key, const std::string& expected) {
    nlohmann::json all = settings.toJson();
    auto entry = all.find(key);
    // An expected "" therefore holds both for an absent key and for a stored empty text.
    if (entry == all.end()) return expected.empty() ? Failure{} : Failure{inQuotes(key) + " is not stored"};
    const nlohmann::json& value = (*entry)[engine::StoredSettings::kValueField];
    std::string stored = value.is_string() ? value.get<std::string>() : std::to_string(value.get<long long>());
    if (stored == expected) return {};
    return inQuotes(key) + " is " + inQuotes(stored);
}

Failure checkText(const engine::Scene& scene, const std::string& object, const std::string& expected) {
    engine::GameObject* o = scene.find(object);
    if (!o) return checkExists(scene, object);
    const std::string* text = engine::shownText(*o);
    // Having no text part is a failure even when `expected` is empty.
    if (!text) return inQuotes(object) + " has no text";
    if (*text == expected) return {};
    return inQuotes(object) + " shows " + inQuotes(*text);
}

Failure checkZ(const engine::Scene& scene, const std::string& object, float z) {
    engine::GameObject* o = scene.find(object);
    if (!o) return checkExists(scene, object);
    float actual = o->transform().position().z;
    // A NaN depth fails this comparison, so it is reported and does not pass.
    if (std::fabs(actual - z) <= kDepthTolerance) return {};
    return inQuotes(object) + " is at z " + text::shortestText(actual);
}

Failure checkLog(const engine::Log::Capture& log, const std::string& expected) {
    const std::vector<engine::LogLine>& lines = log.lines();
    if (log.contains(expected)) return {};
    std::string found = "no log line equals it; " + std::to_string(lines.size()) + " lines so far";
    // Capped by the line count, so the subtraction below cannot wrap: 5 lines show indices 2 to 4,
    // and an empty log shows none.
    std::size_t shown = std::min<std::size_t>(lines.size(), 3);
    if (shown > 0) found += ", the last:";
    for (std::size_t i = lines.size() - shown; i < lines.size(); ++i) found += " " + inQuotes(lines[i].text);
    return found;
}

Failure checkSounds(const std::vector<engine::PlayedSound>& played, const std::optional<std::string>& expected) {
    // `played[0]` is read only once the size is known to be 1. Two starts of an expected `click`
    // fail, since exactly one must have happened.
    if (played.size() == (expected ? 1u : 0u) && (!expected || played[0].clip == *expected)) return {};
    std::string found = played.empty() ? "no sound was started" : "the sounds started were";
    for (const engine::PlayedSound& p : played) found += " " + inQuotes(p.clip);
    return found;
}

}  // namespace zorvik::app

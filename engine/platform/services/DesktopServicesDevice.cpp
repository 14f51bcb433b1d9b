/*
 * Answers what the machine and the player's choices say about language, day, time and device id.
 * Each chosen function looks at the overrides first and falls back to the system: the
 * environment's locale, the local clock or the machine's id. Times pass through chosenTime, which
 * chosenDay cuts down to a date, so the two agree on when midnight falls. An id is hashed from the
 * machine's own, or else drawn at random once and kept through FileSystem.
 */
#include "engine/platform/services/DesktopServicesDevice.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <array>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <utility>

#include "engine/core/FileSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {

namespace {

// ISO 639-1 codes of the languages a player's device is likely to report.
constexpr std::array<std::pair<std::string_view, std::string_view>, 44> languages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
}};

// A variable set to nothing counts as unset, so the next name is tried. The result is never null,
// which lets the caller turn it into a string_view.
const char* firstSet(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value) return value;
    return "";
}

// Two digits for each byte, the high half first: 0x4f gives "4f".
std::string hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += {digits[bytes[i] >> 4], digits[bytes[i] & 0xF]};
    return text;
}

// 16 random bytes make 32 hex digits, the same length that derivedId gives.
std::string randomId() {
    std::random_device entropy;
    std::array<unsigned char, 16> bytes;
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(entropy());
    return hex(bytes.data(), bytes.size());
}

// The machine id must not leave the machine as it is, so it is keyed with a fixed name of this
// game, the way systemd asks applications to derive their own ids from it.
std::string derivedId(const std::string& machineId) {
    static constexpr std::string_view key = "zorvik device id";
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned int length = 0;
    // SHA-256 gives 32 bytes, of which the first 16 are kept. Changing the key, the hash or the
    // cut changes the id of every machine that has a machine id.
    HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(machineId.data()),
         machineId.size(), digest.data(), &length);
    return hex(digest.data(), std::min<std::size_t>(length, 16));
}

}  // namespace

// The code ends at the first of "_.@-", or is the whole text if none occurs, and is compared in
// lower case: "PT-br" becomes "pt" and gives "Portuguese".
std::string languageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    std::string lower(code);
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    auto it = std::find_if(languages.begin(), languages.end(), [&](const auto& l) { return l.first == lower; });
    return it == languages.end() ? "Unknown" : std::string(it->second);
}

// The first variable that is set decides alone: LC_ALL=C gives "Unknown" even when LANG names a
// language.
std::string environmentLanguage() { return languageOfLocale(firstSet({"LC_ALL", "LC_MESSAGES", "LANG"})); }

// The machine id goes first, so a stored id is read only without one, and a machine that gains a
// machine id later changes its device id.
std::string stableDeviceId(const std::optional<std::string>& machineId, FileSystem& files) {
    if (machineId && !machineId->empty()) return derivedId(*machineId);
    static constexpr const char* stored = "device-id";
    if (auto kept = files.read(stored); kept && !kept->empty()) return *kept;
    std::string made = randomId();
    // A failed write still yields a usable id for this run.
    if (!files.writeAtomic(stored, made)) Log::warning("cannot keep the device id; it will change next run");
    return made;
}

std::string chosenLanguage(const DeviceOverrides& overrides) {
    return overrides.systemLanguage.empty() ? environmentLanguage() : overrides.systemLanguage;
}

CalendarDay chosenDay(const DeviceOverrides& overrides) {
    // A chosen day moves on with the run's clock, past midnight too.
    const std::tm local = chosenTime(overrides);
    // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Freezes the present local time as an override, after which chosenTime moves by the game's clock
// and no longer by the system's. It adds the whole of Time::time(), so a moment taken when that
// clock is well past zero counts the elapsed time twice.
DeviceOverrides startingMoment() {
    std::tm local{};
    std::time_t now = std::time(nullptr);
    localtime_r(&now, &local);
    DeviceOverrides moment;
    moment.today = CalendarDay{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    // 01:02:03 gives 3600 + 120 + 3 = 3723.
    moment.secondOfDay = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return moment;
}

std::tm chosenTime(const DeviceOverrides& overrides) {
    std::tm local{};
    if (!overrides.today) {
        std::time_t now = std::time(nullptr);
        localtime_r(&now, &local);
        return local;
    }
    using namespace std::chrono;
    const CalendarDay day = *overrides.today;
    const sys_days midnight{year(day.year) / month(unsigned(day.month)) / std::chrono::day(unsigned(day.day))};
    // Whole seconds are added to midnight, and the date is then worked out again from the sum. 28
    // February 2024 with secondOfDay 86390 and a clock at 15.7 gives 86405 seconds, which is
    // 00:00:05 on 29 February.
    const sys_seconds at = midnight + seconds(overrides.secondOfDay + std::int64_t(Time::time()));
    const year_month_day date{floor<days>(at)};
    const hh_mm_ss<seconds> clock{at - floor<days>(at)};
    local.tm_year = int(date.year()) - 1900;
    local.tm_mon = int(unsigned(date.month())) - 1;
    local.tm_mday = int(unsigned(date.day()));
    local.tm_hour = int(clock.hours().count());
    local.tm_min = int(clock.minutes().count());
    local.tm_sec = int(clock.seconds().count());
    // c_encoding counts from Sunday as 0, as tm_wday does.
    local.tm_wday = int(weekday(floor<days>(at)).c_encoding());
    local.tm_isdst = 0;
    return local;
}

// With an override, neither the machine id nor the stored file is touched.
std::string chosenDeviceId(const DeviceOverrides& overrides, FileSystem& files) {
    return overrides.deviceId.empty() ? stableDeviceId(machineId(), files) : overrides.deviceId;
}

std::optional<std::string> machineId() {
    std::ifstream file("/etc/machine-id");
    std::string id;
    // Reading one word drops the line's end, which would otherwise go into the hash. A missing or
    // blank file gives no id.
    if (!(file >> id)) return std::nullopt;
    return id;
}

std::string machineDescription() {
    utsname system{};
    if (uname(&system) != 0) return "Linux";
    return std::string(system.sysname) + " " + system.machine + " " + system.release;
}

}  // namespace engine

// The score client under every fault of the network a player meets: no server, a server that
// takes the connection and never answers, one that answers a byte a second, garbage, a reply
// cut in the middle, a reply one byte over what its script allows, and TLS with a certificate
// that does not match; and every script's reply exactly at its bound, taken, and one character
// over it, refused. Each request ends within its script's budget with the outcome the game
// defines for it, and the frames go on meanwhile. Frame durations are printed for the notes;
// only the budget (counted in frames) is asserted.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>

#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/online/OnlineNames.hpp"
#include "game/online/ScoreRequest.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/online/MenuOnlineWorld.hpp"
#include "tests/game/online/OneExchange.hpp"
#include "tests/game/online/OnlineWorld.hpp"
#include "tests/support/FaultPeer.hpp"
#include "tests/support/LoopbackHttp.hpp"

namespace onlinetest {
namespace {

using enginetest::Fault;
using enginetest::FaultPeer;
using enginetest::Speaks;
using Kind = zorvik::ScoreOutcome::Kind;
using Args = std::vector<engine::MessageArg>;

// Waits a budget allows with single-precision counting, as the client counts them.
std::uint64_t waitsOf(float budget) {
    std::uint64_t waits = 0;
    while (budget > 0) {
        budget -= zorvik::kPollSeconds;
        ++waits;
    }
    return waits;
}

// Something that answers at `base`, with the HTTP options the client must use to trust it.
struct Peer {
    std::string base;
    engine::HttpOptions options;
    std::shared_ptr<void> keep;  // the peer itself, alive as long as the case
};

// A certificate for a name other than the address the game dials, and one the game never trusts.
Peer wrongName() {
    auto cert = std::make_shared<enginetest::TestCertificate>("DNS:elsewhere.invalid");
    auto endpoint = std::make_shared<enginetest::LoopbackEndpoint>(cert->certificate, cert->key);
    engine::HttpOptions options;
    options.extraCaFile = cert->certificate;
    return {endpoint->base(), options, std::make_shared<std::pair<decltype(cert), decltype(endpoint)>>(cert, endpoint)};
}

Peer untrusted() {
    auto cert = std::make_shared<enginetest::TestCertificate>();
    auto endpoint = std::make_shared<enginetest::LoopbackEndpoint>(cert->certificate, cert->key);
    return {endpoint->base(), {}, std::make_shared<std::pair<decltype(cert), decltype(endpoint)>>(cert, endpoint)};
}

Peer faulty(Fault fault) {
    // Long enough that half of it is still a cut reply, and that a byte a second outlasts any budget.
    auto peer = std::make_shared<FaultPeer>(fault, Speaks::AfterRequest, enginetest::httpReply(std::string(64, '7')));
    return {peer->httpBase(), {}, peer};
}

Peer down() { return {"http://127.0.0.1:" + std::to_string(enginetest::closedPort()) + "/", {}, nullptr}; }

// Each script's reply one byte (one character) over what the client accepts from it.
Peer overBound() {
    auto endpoint = std::make_shared<enginetest::LoopbackEndpoint>();
    endpoint->answer("/rozneInfo.php", {200, "1000", 0});
    endpoint->answer("/Czas.php", {200, "2147483648", 0});
    endpoint->answer(protectedPath("ZaktualizujWynik"), {200, "", 0});
    endpoint->answer(protectedPath("OdczytajDaneDoRejestracji"), {200, std::string(100, 'n'), 0});
    return {endpoint->base(), {}, endpoint};
}

struct FaultCase {
    const char* name;
    Peer (*make)();
    bool timesOut;  // the failure is a time-out, not a transport error
};

const FaultCase kFaults[] = {
    {"ServerDown", down, false},
    {"NeverAnswers", [] { return faulty(Fault::Silent); }, true},
    {"AByteASecond", [] { return faulty(Fault::Trickle); }, true},
    {"Garbage", [] { return faulty(Fault::Garbage); }, false},
    {"CutInTheMiddle", [] { return faulty(Fault::Cut); }, false},
    {"CertificateForAnotherName", wrongName, false},
    {"CertificateOfAnUntrustedAuthority", untrusted, false},
};

std::string caseName(const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; }

// Paced frames, as a headless run has them while a request is pending; the work of each frame
// is timed on the wall clock for the report.
struct TimedFrames {
    OnlineWorld& w;
    double longestSeconds = 0;
    template <class F>
    bool until(F done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            w.pacer.beforeFrame();
            auto begin = std::chrono::steady_clock::now();
            w.world.engine.step();
            longestSeconds = std::max(longestSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        }
        return done();
    }
    void report(const std::string& what) const {
        ::testing::Test::RecordProperty("longest_frame_ms", std::to_string(std::lround(longestSeconds * 1000)));
        std::cout << "[ frames   ] " << what << ": longest frame " << longestSeconds * 1000 << " ms\n";
    }
};

const zorvik::scores::ScriptInfo* const kEveryScript[] = {
    &zorvik::scores::kAdvertChanceScript,
    &zorvik::scores::kTimeScript,
    &zorvik::scores::kUpdateScoreScript,
    &zorvik::scores::kRegisteredNameScript,
    &zorvik::scores::kCheckNameScript,
    &zorvik::scores::kRegisterScript,
    &zorvik::scores::kBestTenScript,
    &zorvik::scores::kAllPlayersScript,
};

struct EveryScript : ::testing::TestWithParam<FaultCase> {
    EveryScript() { engine::Log::setEcho(false); }
    ~EveryScript() override { engine::Log::setEcho(true); }
};

TEST_P(EveryScript, EndsWithinItsBudgetInTheOutcomeOfTheFault) {
    const FaultCase& c = GetParam();
    Peer peer = c.make();
    OnlineWorld w(peer.base, OnlineWorld::Client::Absent, peer.options);
    std::vector<OneExchange*> exchanges;
    for (const zorvik::scores::ScriptInfo* script : kEveryScript) {
        auto& e = w.world.scene().createObject(std::string(script->baseName)).addComponent<OneExchange>();
        e.script = script;
        if (script->isPost) e.fields.push_back({"IdUrzadzenia", "urzadzenie-1"});
        exchanges.push_back(&e);
    }
    TimedFrames frames{w};
    auto allEnded = [&] { return std::all_of(exchanges.begin(), exchanges.end(), [](OneExchange* e) { return e->endFrame != 0; }); };
    ASSERT_TRUE(frames.until(allEnded, 400));
    for (OneExchange* e : exchanges) {
        const std::string name(e->script->baseName);
        EXPECT_LE(e->endFrame, e->startFrame + waitsOf(e->script->budget)) << name;
        EXPECT_EQ(e->outcome.kind, c.timesOut ? Kind::TimedOut : Kind::TransportError) << name << ": " << e->outcome.text;
    }
    EXPECT_FALSE(w.http.pending()) << "every request was released";
    frames.report(std::string(c.name) + ", eight scripts at once");
}

INSTANTIATE_TEST_SUITE_P(NetworkFaults, EveryScript, ::testing::ValuesIn(kFaults), caseName);

// The requests the menu runs by itself, through the game's own behaviour: the advert chance
// falls back to 2, the time request reports its failure and why, the name label shows nothing
// (or "ERROR!" for an overlong name), and nothing is written to the store.
struct StartupCase {
    FaultCase fault;
    Args nameLabel;  // what the name label was asked to show
};

const StartupCase kStartup[] = {
    {kFaults[0], {}},
    {kFaults[1], {}},
    {kFaults[2], {}},
    {kFaults[3], {}},
    {kFaults[4], {}},
    {kFaults[5], {}},
    {kFaults[6], {}},
    {{"OneOverTheBound", overBound, false}, {std::string("ERROR!")}},
};

struct MenuRequests : ::testing::TestWithParam<StartupCase> {
    MenuRequests() { engine::Log::setEcho(false); }
    ~MenuRequests() override { engine::Log::setEcho(true); }
};

TEST_P(MenuRequests, FailInTheWayTheGameShowsAndChangeNothingStored) {
    const StartupCase& c = GetParam();
    Peer peer = c.fault.make();
    OnlineWorld w(peer.base, OnlineWorld::Client::Present, peer.options);
    w.world.settings.setInt(zorvik::kNajlepszyWynik, 1234);
    w.world.settings.setString(zorvik::kPieniadze, "500");
    TimedFrames frames{w};
    ASSERT_TRUE(frames.until([] { return true; }, 1));
    w.world.scene().sendMessage(w.menu(), "Czas");
    const std::uint64_t asked = engine::Time::frameCount();
    auto settled = [&] {
        return !w.menuRecorder().of("BladWczytywaniaCzasu").empty() && !w.menuRecorder().of("UstawSzanseNaMojaReklame").empty() &&
               !w.http.pending();
    };
    ASSERT_TRUE(frames.until(settled, 400));
    frames.until([] { return false; }, 2);

    const Recorder& menu = w.menuRecorder();
    EXPECT_EQ(menu.of("UstawSzanseNaMojaReklame"), Args{2});
    EXPECT_EQ(menu.of("BladWczytywaniaCzasu"), Args{c.fault.timesOut});
    EXPECT_TRUE(menu.of("WczytajCzas").empty());
    for (const Received& r : menu.received) {
        if (r.name == "UstawSzanseNaMojaReklame") {
            EXPECT_LE(r.frame, 1 + waitsOf(zorvik::scores::kAdvertChanceScript.budget));
        } else if (r.name == "BladWczytywaniaCzasu") {
            EXPECT_LE(r.frame, asked + waitsOf(zorvik::scores::kTimeScript.budget));
        }
    }
    EXPECT_EQ(w.nameLabel().of("ZmienJezykMessage"), c.nameLabel);
    EXPECT_TRUE(w.nameLabel().of("UstawTextNaElement").empty());
    EXPECT_EQ(w.client().tn, "");
    EXPECT_EQ(w.world.settings.getInt(zorvik::kNajlepszyWynik), 1234);
    EXPECT_EQ(w.world.settings.getString(zorvik::kPieniadze), "500");
    frames.report(std::string(c.fault.name) + ", the menu's requests");
}

INSTANTIATE_TEST_SUITE_P(NetworkFaults, MenuRequests, ::testing::ValuesIn(kStartup),
                         [](const ::testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.fault.name); });

// Every script's bound on its reply, in one place: exactly at the bound the game takes the reply,
// one character (or, for the time, one second) over it shows the failure the game defines. The
// replies go through the real client into the menu's own behaviour, and what it showed is read
// back in a few words. The score update and the name check have no bound of their own: only the
// transport's cap on any reply applies to them.
using Shown = std::string (*)(const std::string& reply);

std::string argText(const std::vector<engine::MessageArg>& args) {
    if (args.empty()) return "nothing";
    if (const int* n = std::get_if<int>(&args.front())) return std::to_string(*n);
    if (const bool* b = std::get_if<bool>(&args.front())) return *b ? "true" : "false";
    if (const std::string* t = std::get_if<std::string>(&args.front())) return *t;
    return "?";
}

// The menu's start-up requests in the client's own scene, `path` answering `reply`.
struct Startup {
    explicit Startup(const std::string& path, const std::string& reply) {
        endpoint.answer("/rozneInfo.php", {200, "2", 0});
        endpoint.answer("/Czas.php", {200, "1000", 0});
        endpoint.answer(protectedPath("OdczytajDaneDoRejestracji"), {200, "", 0});
        endpoint.answer(path, {200, reply, 0});
    }
    enginetest::LoopbackEndpoint endpoint;
    OnlineWorld w{endpoint.base()};
};

std::string chanceShown(const std::string& reply) {
    Startup s("/rozneInfo.php", reply);
    s.w.framesUntil([&] { return !s.w.menuRecorder().of("UstawSzanseNaMojaReklame").empty(); }, 400);
    return "chance " + argText(s.w.menuRecorder().of("UstawSzanseNaMojaReklame"));
}

std::string timeShown(const std::string& reply) {
    Startup s("/Czas.php", reply);
    s.w.frames(1);
    s.w.world.scene().sendMessage(s.w.menu(), "Czas");
    const Recorder& menu = s.w.menuRecorder();
    s.w.framesUntil([&] { return !menu.of("WczytajCzas").empty() || !menu.of("BladWczytywaniaCzasu").empty(); }, 400);
    if (!menu.of("WczytajCzas").empty()) return "time " + argText(menu.of("WczytajCzas"));
    return "time failed, timed out: " + argText(menu.of("BladWczytywaniaCzasu"));
}

std::string nameShown(const std::string& reply) {
    Startup s(protectedPath("OdczytajDaneDoRejestracji"), reply);
    s.w.framesUntil([&] { return !s.w.nameLabel().of("ZmienJezykMessage").empty(); }, 400);
    return "label" + argText(s.w.nameLabel().of("ZmienJezykMessage"));
}

// A panel of the menu, its script answering `reply`: its status row and, for a list, its text.
std::string panelShown(const char* script, const char* load, const char* status, const char* list,
                       const std::string& reply) {
    enginetest::LoopbackEndpoint endpoint;
    endpoint.answer("/rozneInfo.php", {200, "2", 0});
    endpoint.answer(protectedPath("OdczytajDaneDoRejestracji"), {200, "", 0});
    endpoint.answer(protectedPath(script), {200, reply, 0});
    endpoint.answer(protectedPath("SprawdzCzyIstniejeUzytkownik"), {200, "", 0});
    MenuOnlineWorld w(endpoint.base());
    w.settle();
    if (list) {
        w.send(load);
    } else {
        // A registration as the player makes it: the panel opened, a free name typed, the button.
        w.send("SprawdzMozliwoscZarejestrowania");
        w.settle();
        w.type("Ala");
        w.settle();
        if (!w.registerButtonOn()) return "no register button";
        w.pressRegister();
    }
    w.settle();
    // A long list is taken a share a frame after it came.
    w.framesUntil([&] { return w.text(status) != w.row(zorvik::online::kRowLoading); }, 200);
    std::string shown = w.text(status);
    for (int row : {zorvik::online::kRowTopTen, zorvik::online::kRowRanking, zorvik::online::kRowDownloadError})
        if (shown == w.row(row)) shown = "row " + std::to_string(row);
    if (list) shown += w.text(list) == zorvik::online::kListPlaceholder ? ", placeholder" : ", a list";
    return shown;
}

std::string bestTenShown(const std::string& reply) {
    return panelShown("OdczytajTopNajlepszychWynikow", "ZaladujTOP", "InfoText", "NajlepszeWynikiText", reply);
}

std::string allPlayersShown(const std::string& reply) {
    return panelShown("OdczytajTopWszystkichNajlepszychWynikow", "ZaladujWszystkieWyniki", "InfoTextWszystkieWyniki",
                      "NajlepszeWynikiTextWszystkieWyniki", reply);
}

std::string registrationShown(const std::string& reply) {
    const std::string shown =
        panelShown("WprowadzDaneDoRejestracji", nullptr, "RejestracjaInfoText", nullptr, reply);
    return shown == reply ? "the server's words" : shown;
}

// A score list of exactly `length` characters, the last name padded to fit; in Polish letters
// (two bytes each) where `polish`, so the bound is seen to count characters.
std::string listOf(std::size_t length, bool polish = false) {
    const std::string head = "NazwaUzytkownika:Ola|NajlepszyWynik:900;NazwaUzytkownika:", tail = "|NajlepszyWynik:5;";
    std::string name;
    for (std::size_t n = head.size() + tail.size(); n < length; ++n) name += polish ? "ż" : "e";
    return head + name + tail;
}

std::string allPlayersOf(std::size_t length) {
    const std::string record = "NazwaUzytkownika:abcdefghij|NajlepszyWynik:123456;";
    const std::string head = "NazwaUzytkownika:", tail = "|NajlepszyWynik:1;";
    std::string list;
    list.reserve(length);
    while (list.size() + 2 * record.size() <= length) list += record;
    // The last record's name takes what is left.
    return list + head + std::string(length - list.size() - head.size() - tail.size(), 'e') + tail;
}

struct BoundCase {
    const char* name;  // the script's, and what the case adds
    std::string atBound, overBound;
    Shown shown;
    const char* takenAs;   // what the game showed at the bound
    const char* refusedAs; // and one over it
};

void PrintTo(const BoundCase& c, std::ostream* out) { *out << c.name; }

const BoundCase kBounds[] = {
    {"rozneInfo", "999", "1000", chanceShown, "chance 999", "chance 2"},
    {"Czas", "2147483647", "2147483648", timeShown, "time 2147483647", "time failed, timed out: false"},
    {"OdczytajDaneDoRejestracji", std::string(zorvik::scores::kNameLimit - 1, 'n'),
     std::string(zorvik::scores::kNameLimit, 'n'), nameShown, nullptr, "labelERROR!"},
    {"OdczytajTopNajlepszychWynikow", listOf(zorvik::scores::kBestTenLimit),
     listOf(zorvik::scores::kBestTenLimit + 1), bestTenShown, "row 73, a list", "row 85, placeholder"},
    {"OdczytajTopNajlepszychWynikowInPolishLetters", listOf(zorvik::scores::kBestTenLimit, true),
     listOf(zorvik::scores::kBestTenLimit + 1, true), bestTenShown, "row 73, a list", "row 85, placeholder"},
    {"OdczytajTopWszystkichNajlepszychWynikow", allPlayersOf(zorvik::scores::kAllPlayersLimit),
     allPlayersOf(zorvik::scores::kAllPlayersLimit + 1), allPlayersShown, "row 92, a list", "row 85, placeholder"},
    {"WprowadzDaneDoRejestracji", std::string(zorvik::scores::kRegistrationReplyLimit, 'x'),
     std::string(zorvik::scores::kRegistrationReplyLimit + 1, 'x'), registrationShown, "the server's words", "row 85"},
};

struct ReplyBounds : ::testing::TestWithParam<BoundCase> {
    ReplyBounds() { engine::Log::setEcho(false); }
    ~ReplyBounds() override { engine::Log::setEcho(true); }
};

TEST_P(ReplyBounds, AtTheBoundTakenAndOneOverRefused) {
    const BoundCase& c = GetParam();
    // The name taken is the name shown, after a space.
    const std::string taken = c.takenAs ? c.takenAs : "label " + c.atBound;
    EXPECT_EQ(c.shown(c.atBound), taken) << c.atBound.size() << " bytes";
    EXPECT_EQ(c.shown(c.overBound), c.refusedAs) << c.overBound.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(NetworkFaults, ReplyBounds, ::testing::ValuesIn(kBounds),
                         [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

// The certificates above fail for their fault alone: trusted and named right, the same kind of
// endpoint answers.
TEST(NetworkFaults, ATrustedCertificateForTheAddressIsAnswered) {
    engine::Log::setEcho(false);
    enginetest::TestCertificate cert;
    enginetest::LoopbackEndpoint endpoint(cert.certificate, cert.key);
    endpoint.answer("/Czas.php", {200, "123", 0});
    engine::HttpOptions options;
    options.extraCaFile = cert.certificate;
    OnlineWorld w(endpoint.base(), OnlineWorld::Client::Present, options);
    w.frames(1);
    w.world.scene().sendMessage(w.menu(), "Czas");
    ASSERT_TRUE(w.framesUntil([&] { return !w.menuRecorder().of("WczytajCzas").empty(); }, 200));
    EXPECT_EQ(w.menuRecorder().of("WczytajCzas"), Args{123});
    engine::Log::setEcho(true);
}

}  // namespace
}  // namespace onlinetest

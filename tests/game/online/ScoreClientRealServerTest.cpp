// The score server's client against our own zorvik-scores on loopback.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/settings/StoredSettings.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/languages/ElementText.hpp"
#include "common/scores/ScoreList.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/online/OnlineWorld.hpp"
#include "tests/game/online/RealScoreServer.hpp"
#include "tests/support/LoopbackHttp.hpp"

namespace onlinetest {
namespace {

using Args = std::vector<engine::MessageArg>;

// Taken from the default settings, not the ones in use, so registrations sent straight to the
// server keep the code it accepts whatever a case does to the client's settings.
const std::string kAccessCode = zorvik::defaultBuildSettings().accessCode;

struct RealServer : ::testing::Test {
    RealServer() { engine::Log::setEcho(false); }
    ~RealServer() override { engine::Log::setEcho(true); }

    // Another run of the game's start-up requests.
    void startUpAgain() {
        // Runs in the same scene, so the recorders still hold the messages of earlier runs; a case
        // that compares a whole list of arguments clears them first.
        w.client().runStartupRequests();
        settle();
    }
    // Frames until no request is pending and what it answered has been acted on.
    void settle() {
        // On a world just built the requests begin in its first frame. Without this step nothing
        // would be pending yet and the wait below would end at once.
        w.frames(1);
        ASSERT_TRUE(w.framesUntil([&] { return !w.http.pending(); }));
        // The client looks at its request once per wait of 0.1 s, one frame here, so a finished
        // reply is noticed a frame or so after the transport is done with it.
        w.frames(2);
    }
    // Registers past the client, with a score of 0, so a higher score seen later came from the
    // client's own upload. The client under test goes by "test-device"; a name registered for
    // another id is not shown to it. A failed assertion here ends this helper, not the case that
    // called it.
    void registerDevice(const std::string& name, const std::string& device) {
        ASSERT_EQ(server.call(protectedPath("WprowadzDaneDoRejestracji"), {{"Nazwa", name},
                                                                           {"Haslo", ""},
                                                                           {"NajlepszyWynik", "0"},
                                                                           {"IdUrzadzenia", device},
                                                                           {"TajnyKod", kAccessCode}}),
                  "OK");
    }
    std::string bestTen() { return server.call(protectedPath("OdczytajTopNajlepszychWynikow")); }

    // The cases register hundreds of players from this one address, past the fair-use limit.
    RealScoreServer server{"[server]\nregister_per_address = 0\n"};
    // Declared after the server because it needs its address, and so destroyed before it.
    OnlineWorld w{server.base()};
};

TEST_F(RealServer, TheBestScoreIsUploadedWithinItsBoundAndTheRegisteredNameReadBack) {
    registerDevice("Ala", "test-device");
    settle();
    // Each stored best score, and what the server holds after the start-up requests ran.
    const std::vector<std::pair<int, int>> cases = {{120, 120}, {250001, 120}, {-5, 120}, {0, 120}, {250000, 250000}};
    // The rows share one server and build on each other: 120 is taken, then 250001, -5 and 0 each
    // leave 120 standing, and 250000, the highest score accepted, replaces it. That row comes last
    // because it raises what the server holds.
    for (const auto& [stored, held] : cases) {
        w.world.settings.setInt(zorvik::kNajlepszyWynik, stored);
        w.nameLabel().received.clear();
        startUpAgain();
        EXPECT_EQ(bestTen(), "NazwaUzytkownika:Ala|NajlepszyWynik:" + std::to_string(held) + ";") << "stored " << stored;
        EXPECT_EQ(w.nameLabel().of("ZmienJezykMessage"), Args{std::string(" Ala")}) << "stored " << stored;
        EXPECT_EQ(w.client().tn, "Ala");
    }
}

TEST_F(RealServer, AnUnregisteredDeviceShowsNoName) {
    registerDevice("Ola", "another-device");
    // Old values are planted before the first frame, so finding both empty afterwards shows that
    // the reply cleared them, not that they were never set.
    zorvik::setElementText(*w.world.scene().find("twojaNazwaText"), "old");
    w.client().tn = "old";
    settle();
    EXPECT_EQ(w.nameLabelText(), "");
    EXPECT_EQ(w.client().tn, "");
    EXPECT_TRUE(w.nameLabel().of("ZmienJezykMessage").empty());
}

TEST_F(RealServer, AScoreUpdateWithAnotherAccessCodeChangesNothing) {
    registerDevice("Ala", "test-device");
    w.world.settings.setInt(zorvik::kNajlepszyWynik, 120);
    settle();
    zorvik::BuildSettings wrongCode = zorvik::buildSettings();
    wrongCode.accessCode = std::string(45, 'Q');
    zorvik::useBuildSettings(wrongCode);
    // Higher than 120 and within the 250000 bound, so with the right code it would be stored; the
    // access code alone accounts for the 120 that stays.
    w.world.settings.setInt(zorvik::kNajlepszyWynik, 5000);
    startUpAgain();
    EXPECT_EQ(bestTen(), "NazwaUzytkownika:Ala|NajlepszyWynik:120;");
}

TEST_F(RealServer, TheAdvertChanceIsWhatTheOperatorSet) {
    settle();
    // 2 is also what the client falls back to on failure, so 999 and 0 are the values that prove
    // the reply was read; 999 is the largest chance the client takes.
    for (int chance : {999, 0, 2}) {
        ASSERT_EQ(server.admin({"set-advert-chance", std::to_string(chance)}), 0);
        w.menuRecorder().received.clear();
        startUpAgain();
        EXPECT_EQ(w.menuRecorder().of("UstawSzanseNaMojaReklame"), Args{chance});
    }
}

TEST_F(RealServer, TheServerTimeIsSecondsSince2020AndNeverGoesBack) {
    // The start-up requests must be over first: askTime stops at the first message of whatever
    // name, and a late advert chance would end its wait without a time.
    settle();
    auto askTime = [&] {
        w.menuRecorder().received.clear();
        w.world.scene().sendMessage(w.menu(), "Czas");
        EXPECT_TRUE(w.framesUntil([&] { return !w.menuRecorder().received.empty(); }));
        return w.menuRecorder().of("WczytajCzas");
    };
    Args first = askTime();
    Args second = askTime();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // The Unix time at the start of 2020 (UTC) is taken off the local clock to give the count the
    // server is expected to send.
    const long long since2020 =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() -
        1577836800;
    EXPECT_NEAR(double(std::get<int>(first[0])), double(since2020), 600.0);
    // Equal is allowed, as both requests can fall within the same second.
    EXPECT_GE(std::get<int>(second[0]), std::get<int>(first[0]));
}

TEST_F(RealServer, AnotherSuffixFindsNoScriptAndFailsLikeTheTransport) {
    registerDevice("Ala", "test-device");
    settle();
    ASSERT_EQ(w.client().tn, "Ala");
    zorvik::BuildSettings otherSuffix = zorvik::buildSettings();
    otherSuffix.scriptSuffix = std::string(42, 'x');
    zorvik::useBuildSettings(otherSuffix);
    w.nameLabel().received.clear();
    engine::Log::Capture log;
    startUpAgain();
    EXPECT_TRUE(logged(log, engine::LogLevel::Warning, "OdczytajDaneDoRejestracji: HTTP status 404"));
    EXPECT_TRUE(w.nameLabel().received.empty());
    // A failed request leaves the known name alone, whereas an empty reply from a script that was
    // found clears it.
    EXPECT_EQ(w.client().tn, "Ala");
}

TEST_F(RealServer, TheAllPlayersListComesCompressedAndIsReadWhole) {
    constexpr int kPlayers = 300;
    // Scores rise with the index, so the ranking is the reverse of the registration order:
    // gracz299 with 1299 comes first and gracz0 with 1000 is number 300.
    for (int i = 0; i < kPlayers; ++i)
        ASSERT_EQ(server.call(protectedPath("WprowadzDaneDoRejestracji"), {{"Nazwa", "gracz" + std::to_string(i)},
                                                                           {"Haslo", ""},
                                                                           {"NajlepszyWynik", std::to_string(1000 + i)},
                                                                           {"IdUrzadzenia", "urzadzenie" + std::to_string(i)},
                                                                           {"TajnyKod", kAccessCode}}),
                  "OK");
    // Asked through the HTTP service directly, without the client's routine. The base ends in "/"
    // and the path begins with one, hence the substr.
    auto list = w.http.get(server.base() + protectedPath("OdczytajTopWszystkichNajlepszychWynikow").substr(1));
    ASSERT_TRUE(w.framesUntil([&] { return list->complete(); }));
    ASSERT_EQ(list->error(), "");
    std::vector<std::string> records = zorvik::scores::splitRecords(list->body());
    ASSERT_EQ(zorvik::scores::recordCount(records), std::size_t(kPlayers));
    EXPECT_EQ(zorvik::scores::listLines(records, 0, 2), "1. gracz299: 1299\n2. gracz298: 1298\n");
    EXPECT_EQ(zorvik::scores::listLines(records, kPlayers - 1, kPlayers), "300. gracz0: 1000\n");
    // The server logs the bytes it sent: fewer than the list has, as it went compressed.
    const std::string logLine = server.logLine(" OdczytajTopWszystkichNajlepszychWynikow 200 ");
    // Must stop here when no line came: the parse below would hand an empty string to stoul, which
    // throws.
    ASSERT_NE(logLine, "");
    EXPECT_LT(std::stoul(logLine.substr(logLine.rfind(' ') + 1)), list->body().size() / 2) << logLine;
}

TEST(RealServerOverTls, TheServerTimeComesOverHttpsOnlyFromATrustedCertificate) {
    engine::Log::setEcho(false);
    enginetest::TestCertificate certificate;
    RealScoreServer server("[server]\ntls_certificate = \"" + certificate.certificate + "\"\ntls_key = \"" +
                           certificate.key + "\"\n");
    ASSERT_TRUE(server.base().starts_with("https://")) << server.base();
    // Differs from the fallback of 2, so the two passes below cannot give the same advert chance.
    ASSERT_EQ(server.admin({"set-advert-chance", "999"}), 0);
    engine::HttpOptions trusting;
    trusting.extraCaFile = certificate.certificate;
    // Each pass builds its own world, since the trusted authority is given to the HTTP service at
    // construction: first without the test certificate, then with it.
    for (auto [options, trusted] : {std::pair{engine::HttpOptions{}, false}, {trusting, true}}) {
        OnlineWorld w(server.base(), OnlineWorld::Client::Present, options);
        w.world.scene().sendMessage(w.menu(), "Czas");
        // Two messages are due in either pass, the outcome of the time request and the advert
        // chance, in whichever order they arrive.
        ASSERT_TRUE(w.framesUntil([&] { return w.menuRecorder().received.size() >= 2 && !w.http.pending(); }));
        EXPECT_EQ(w.menuRecorder().of("WczytajCzas").size(), trusted ? 1u : 0u);
        // The false is the argument of one message, not an empty list: a refused certificate is
        // reported as a failure that is not a time-out.
        EXPECT_EQ(w.menuRecorder().of("BladWczytywaniaCzasu"), trusted ? Args{} : Args{false});
        EXPECT_EQ(w.menuRecorder().of("UstawSzanseNaMojaReklame"), trusted ? Args{999} : Args{2});
    }
    engine::Log::setEcho(true);
}

}  // namespace
}  // namespace onlinetest

/*
 * Runs the curl-based HTTP client against servers on loopback and checks what each transfer ends
 * with. A request returns a transfer handle at once, and the caller must then keep calling poll on
 * the client until the handle is complete. A finished transfer holds either a body or an error
 * text, and the failures whose body is checked leave it empty. An aborted transfer never becomes
 * complete. Servers are declared before the client and transfers after it, so a transfer is
 * released before its client, and the client before its server.
 */
#include "engine/platform/services/CurlHttp.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/LoopbackHttp.hpp"

namespace {

using enginetest::CannedReply;
using enginetest::LoopbackEndpoint;

// Polls as the frame loop would until the transfer is complete or a generous limit passes.
void pollUntilComplete(engine::Http& http, engine::HttpTransfer& t) {
    // The steady clock isn't moved by changes of the system time. Running out of time reports
    // nothing here: the function just returns, and the caller's own checks find the transfer
    // incomplete.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!t.complete() && std::chrono::steady_clock::now() < limit) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(CurlHttp, AGetBringsTheBodyAndAsksForCompression) {
    LoopbackEndpoint server;
    server.answer("/Czas.php", {200, "12345", 0});
    engine::CurlHttp http;
    auto t = http.get(server.base() + "Czas.php");
    // The request counts as pending from get() on, before the first poll.
    EXPECT_TRUE(http.pending());
    pollUntilComplete(http, *t);
    ASSERT_TRUE(t->complete());
    EXPECT_EQ(t->error(), "");
    EXPECT_EQ(t->body(), "12345");
    EXPECT_FALSE(http.pending());
    ASSERT_EQ(server.seen().size(), 1u);
    EXPECT_EQ(server.seen()[0].method, "GET");
    EXPECT_NE(server.seen()[0].acceptEncoding.find("gzip"), std::string::npos);
}

TEST(CurlHttp, ALongReplyComesCompressedAndIsDecoded) {
    std::string list;
    // 3000 records, 138780 bytes in all and very repetitive, so they compress well and the decoded
    // text is far longer than what crosses the wire.
    for (int i = 0; i < 3000; ++i) list += "NazwaUzytkownika:gracz" + std::to_string(i) + "|NajlepszyWynik:" + std::to_string(i) + ";";
    LoopbackEndpoint server;
    server.answer("/lista.php", {200, list, 0});
    engine::CurlHttp http;
    auto t = http.get(server.base() + "lista.php");
    pollUntilComplete(http, *t);
    EXPECT_EQ(t->error(), "");
    EXPECT_EQ(t->body(), list);
}

TEST(CurlHttp, AFormPostSendsItsFieldsEncodedInTheirOrder) {
    LoopbackEndpoint server;
    server.answer("/Rejestracja.php", {200, "OK", 0});
    engine::CurlHttp http;
    // The values cover an empty one, letters of several bytes in UTF-8, a minus sign and the
    // characters that separate or escape form fields.
    const std::vector<engine::FormField> fields = {
        {"Nazwa", "Zażółć gęślą"}, {"Haslo", ""}, {"NajlepszyWynik", "-5"}, {"IdUrzadzenia", "a&b=c d+e;f|g%"},
        {"TajnyKod", "KodABC"}};
    auto t = http.postForm(server.base() + "Rejestracja.php", fields);
    pollUntilComplete(http, *t);
    EXPECT_EQ(t->body(), "OK");
    // Kept in a local so that the reference to its first element stays valid.
    const std::vector<enginetest::SeenRequest> all = server.seen();
    ASSERT_EQ(all.size(), 1u);
    const enginetest::SeenRequest& seen = all[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    std::vector<std::pair<std::string, std::string>> expected;
    for (const auto& f : fields) expected.emplace_back(f.name, f.value);
    // Compares pairs in sequence, so a changed order fails as well as a changed value. The empty
    // value must still arrive as a field.
    EXPECT_EQ(seen.fields, expected);
    // Only letters, digits and "-._~" go unescaped: a "&", "=" or "+" in a value cannot split it.
    EXPECT_EQ(seen.body.substr(seen.body.find("IdUrzadzenia=")), "IdUrzadzenia=a%26b%3Dc%20d%2Be%3Bf%7Cg%25&TajnyKod=KodABC");
}

TEST(CurlHttp, AStatusOutside2xxIsATransportError) {
    LoopbackEndpoint server;
    server.answer("/blad.php", {500, "Internal Server Error", 0});
    server.answer("/przeniesiony.php", {302, "", 0});
    engine::CurlHttp http;
    // No answer is set for brak.php, so the endpoint itself replies 404. The 302 is an error like
    // the others, not a redirect to follow.
    for (auto [path, status] : {std::pair{"blad.php", "500"}, {"przeniesiony.php", "302"}, {"brak.php", "404"}}) {
        auto t = http.get(server.base() + path);
        pollUntilComplete(http, *t);
        ASSERT_TRUE(t->complete()) << path;
        EXPECT_EQ(t->error(), std::string("HTTP status ") + status) << path;
        // The 500 reply did carry text, but a failed transfer doesn't hand it out as a body.
        EXPECT_EQ(t->body(), "") << path;
    }
}

TEST(CurlHttp, AClosedPortIsATransportError) {
    engine::CurlHttp http;
    auto t = http.get("http://127.0.0.1:" + std::to_string(enginetest::closedPort()) + "/Czas.php");
    pollUntilComplete(http, *t);
    ASSERT_TRUE(t->complete());
    EXPECT_NE(t->error(), "");
}

TEST(CurlHttp, ASilentServerIsEndedByTheTransferTimeOut) {
    enginetest::SilentPort silent;
    engine::HttpOptions options;
    // Far below the 30 seconds of pollUntilComplete, so the client's own limit has to end the
    // transfer.
    options.totalTimeout = std::chrono::milliseconds(300);
    engine::CurlHttp http(options);
    auto t = http.get(silent.base() + "Czas.php");
    pollUntilComplete(http, *t);
    ASSERT_TRUE(t->complete());
    // Leaves out the first letter to match both "Timed out" and "timed out".
    EXPECT_NE(t->error().find("imed out"), std::string::npos) << t->error();
}

TEST(CurlHttp, AnAbortedOrDroppedTransferIsReleasedAtOnce) {
    enginetest::SilentPort silent;
    engine::CurlHttp http;
    auto aborted = http.get(silent.base() + "a.php");
    auto dropped = http.get(silent.base() + "b.php");
    // A few polls get both transfers under way. The port never answers, so neither can finish by
    // itself.
    for (int i = 0; i < 5; ++i) http.poll();
    EXPECT_TRUE(http.pending());
    aborted->abort();
    EXPECT_FALSE(aborted->complete());
    // The dropped transfer is still alive, and it alone keeps the client pending.
    EXPECT_TRUE(http.pending());
    // Destroying the handle cancels its request, without a call to abort or another poll.
    dropped.reset();
    EXPECT_FALSE(http.pending());
    // Polling again must not revive or complete what was already released.
    http.poll();
    EXPECT_FALSE(aborted->complete());
}

TEST(CurlHttp, AReplyAboveTheLimitFailsInsteadOfFillingTheMemory) {
    LoopbackEndpoint server;
    server.answer("/duzo.php", {200, std::string(5000, 'x'), 0});
    server.answer("/akurat.php", {200, std::string(4096, 'x'), 0});
    engine::HttpOptions options;
    // The limit is inclusive: 4096 bytes still fit, 5000 don't. Both transfers run in one client,
    // so the failure of one must leave the other intact.
    options.maxReplyBytes = 4096;
    engine::CurlHttp http(options);
    auto big = http.get(server.base() + "duzo.php");
    auto fits = http.get(server.base() + "akurat.php");
    pollUntilComplete(http, *big);
    pollUntilComplete(http, *fits);
    EXPECT_NE(big->error().find("larger than 4096 bytes"), std::string::npos) << big->error();
    // The part received before the limit was hit is discarded, not returned as a short body.
    EXPECT_EQ(big->body(), "");
    EXPECT_EQ(fits->error(), "");
    EXPECT_EQ(fits->body().size(), 4096u);
}

TEST(CurlHttp, HttpsRefusesAnUntrustedCertificateAndTakesATrustedOne) {
    enginetest::TestCertificate certificate;
    LoopbackEndpoint server(certificate.certificate, certificate.key);
    server.answer("/Czas.php", {200, "77", 0});

    engine::CurlHttp untrusting;
    auto refused = untrusting.get(server.base() + "Czas.php");
    pollUntilComplete(untrusting, *refused);
    ASSERT_TRUE(refused->complete());
    EXPECT_NE(refused->error().find("certificate"), std::string::npos) << refused->error();
    EXPECT_EQ(refused->body(), "");

    engine::HttpOptions options;
    // The server and the request are the same as before, so this extra trusted file alone turns
    // the refusal into a success.
    options.extraCaFile = certificate.certificate;
    engine::CurlHttp trusting(options);
    auto taken = trusting.get(server.base() + "Czas.php");
    pollUntilComplete(trusting, *taken);
    EXPECT_EQ(taken->error(), "");
    EXPECT_EQ(taken->body(), "77");

    // The certificate names 127.0.0.1, not "localhost": the host name is checked too.
    auto wrongName = trusting.get("https://localhost:" + std::to_string(server.port()) + "/Czas.php");
    pollUntilComplete(trusting, *wrongName);
    EXPECT_NE(wrongName->error().find("localhost"), std::string::npos) << wrongName->error();
    EXPECT_NE(wrongName->error().find("name"), std::string::npos) << wrongName->error();
}

}  // namespace

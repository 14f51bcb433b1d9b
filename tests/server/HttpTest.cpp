// The HTTP side of the server: addresses, methods, the body cap, compression, the request log,
// the page's escaping and TLS.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tests/server/support/TestServer.hpp"

namespace zorvik::scores::testing {
namespace {

class HttpTest : public ::testing::Test {
protected:
    TestServer server{Backend::Sqlite};
};

TEST_F(HttpTest, AProtectedScriptExistsOnlyUnderItsSuffixAndItsMethod) {
    struct Case {
        std::string method;
        std::string path;
        int status;
    };
    const std::string suffix = server.settings().scriptSuffix;
    for (const Case& c : {Case{"GET", "/OdczytajTopNajlepszychWynikow.php", 404},
                          Case{"GET", "/OdczytajTopNajlepszychWynikow" + suffix.substr(1) + ".php", 404},
                          Case{"GET", "/OdczytajTopNajlepszychWynikow" + suffix + "x.php", 404},
                          Case{"GET", "/OdczytajTopNajlepszychWynikow" + suffix + ".php", 200},
                          Case{"POST", "/OdczytajTopNajlepszychWynikow" + suffix + ".php", 405},
                          Case{"GET", "/ZaktualizujWynik" + suffix + ".php", 405},
                          Case{"POST", "/Czas.php", 405},
                          Case{"GET", "/Czas" + suffix + ".php", 404},
                          Case{"GET", "/czas.php", 404},
                          Case{"GET", "/nothing", 404}}) {
        httplib::Result result = server.request(c.method, c.path);
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->status, c.status) << c.method << " " << c.path;
    }
}

TEST_F(HttpTest, AConnectionIsKeptAliveForAMillionRequests) {
    httplib::Client client("127.0.0.1", server.port());
    client.set_keep_alive(true);
    for (int i = 0; i < 3; ++i) {
        httplib::Result result = client.Get("/Czas.php");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->get_header_value("Keep-Alive"), "timeout=5, max=1000000");
        EXPECT_NE(result->get_header_value("Connection"), "close");
    }
}

TEST_F(HttpTest, ABodyAboveTheCapIsRefusedAndTheServerGoesOn) {
    const std::string big = "IdUrzadzenia=" + std::string(kBodyCap, 'x');
    httplib::Result refused = server.request("POST", server.pathOf("OdczytajDaneDoRejestracji"), big);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 413);
    const std::string small = "IdUrzadzenia=" + std::string(100, 'x');
    httplib::Result accepted = server.request("POST", server.pathOf("OdczytajDaneDoRejestracji"), small);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->status, 200);
}

TEST_F(HttpTest, ShortRepliesAreSentAsTheyAreWhateverTheClientAccepts) {
    server.registerName("dev-a", "Ala", "10");
    for (const char* script : {"Czas", "rozneInfo", "OdczytajTopNajlepszychWynikow"}) {
        httplib::Result result =
            server.request("GET", server.pathOf(script), "", {{"Accept-Encoding", "gzip, deflate, br"}});
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->has_header("Content-Encoding")) << script;
        EXPECT_NE(result->body.find_first_of("0123456789"), std::string::npos) << script;
    }
}

TEST_F(HttpTest, EachRequestLogsOneLineNamingTheScriptButNeverItsSuffixOrForm) {
    server.registerName("device-secret-id", "Ala", "10");
    server.get("Czas");
    server.request("GET", "/Czas-missing.php");
    server.stop();
    const std::vector<std::string> lines = server.logLines();
    ASSERT_EQ(lines.size(), 3u);
    // Requests on separate connections may be logged in any order.
    for (const char* expected : {" POST WprowadzDaneDoRejestracji 200 2\n", " GET Czas 200 ", " GET - 404 0\n"})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.find(expected) != std::string::npos; }),
                  1)
            << expected;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(server.settings().scriptSuffix), std::string::npos) << line;
        EXPECT_EQ(line.find(server.settings().accessCode), std::string::npos) << line;
        EXPECT_EQ(line.find("device-secret-id"), std::string::npos) << line;
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    }
}

TEST_F(HttpTest, ThePageEscapesNamesAndFindsAPlayersRank) {
    ASSERT_EQ(server.registerName("dev-a", "<i>Ala</i>", "30"), "OK");
    ASSERT_EQ(server.registerName("dev-b", "Bob & Co", "20"), "OK");
    httplib::Result page = server.request("GET", "/?name=Bob+%26+Co");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("&lt;i&gt;Ala&lt;/i&gt;"), std::string::npos);
    EXPECT_EQ(page->body.find("<i>Ala"), std::string::npos);
    EXPECT_NE(page->body.find("<b>Bob &amp; Co</b> is number 2 with a best score of 20."), std::string::npos) << page->body;
    httplib::Result missing = server.request("GET", "/?name=%C3%28");
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->body.find("No player is called"), std::string::npos);
}

// A self-signed certificate for 127.0.0.1, made with the openssl tool.
class TlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                                    "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                                    folder.file("key.pem") + " -out " + folder.file("cert.pem") + " 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    testing_support::TempFolder folder;
};

TEST_F(TlsTest, WithACertificateTheScriptsAreServedOverHttps) {
    ServerSettings settings = testSettings();
    settings.tlsCertificate = folder.file("cert.pem");
    settings.tlsKey = folder.file("key.pem");
    TestServer server(Backend::Sqlite, settings);
    httplib::SSLClient client("127.0.0.1", server.port());
    client.set_ca_cert_path(folder.file("cert.pem"));
    client.enable_server_certificate_verification(true);
    httplib::Result result = client.Get("/rozneInfo.php");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->body, "11");
    httplib::Client plain("127.0.0.1", server.port());
    EXPECT_FALSE(plain.Get("/rozneInfo.php")) << "plain HTTP is not answered on a TLS port";
}

TEST_F(TlsTest, AnUnusableCertificateIsRefusedNamingTheSettings) {
    ServerSettings settings = testSettings();
    settings.tlsCertificate = folder.file("cert.pem");
    settings.tlsKey = folder.file("missing.pem");
    try {
        TestServer server(Backend::Sqlite, settings);
        FAIL() << "the server started";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("server.tls_key"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace zorvik::scores::testing

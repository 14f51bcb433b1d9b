// What an operator reads off a running server: /healthz, /metrics in Prometheus' text format,
// and the log lines for refused access codes.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

#include "tests/server/support/TestServer.hpp"

namespace zorvik::scores::testing {
namespace {

// The labels stay as raw text with their braces, or empty when there are none, so a lookup must
// give them in exactly the order and spelling of the page.
struct Sample {
    std::string name;
    std::string labels;
    double value = 0;
};

// Parses the text format strictly enough to catch a malformed line: comments are "# HELP" or
// "# TYPE" lines, every sample's family was typed before it, and values are numbers.
std::vector<Sample> parsePrometheus(const std::string& text) {
    // Group 1 is the name, group 2 the whole label block and group 4 the value; group 3 serves
    // only the repetition inside the braces. A time stamp after the value does not match and is
    // reported as a malformed line.
    static const std::regex sample(R"(([a-zA-Z_:][a-zA-Z0-9_:]*)(\{([a-zA-Z_]+="[^"]*",?)*\})? (-?[0-9.eE+]+|\+Inf))");
    static const std::regex type(R"(# TYPE ([a-zA-Z_:][a-zA-Z0-9_:]*) (counter|gauge|histogram))");
    std::vector<Sample> samples;
    std::map<std::string, std::string> types;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        // Only counter, gauge and histogram are accepted, so a TYPE line with another kind falls
        // through to the failure below. An empty line does too.
        if (std::regex_match(line, m, type)) {
            types[m[1]] = m[2];
        } else if (line.starts_with("# HELP ")) {
            continue;
        } else if (std::regex_match(line, m, sample)) {
            const std::string name = m[1];
            // A histogram is typed once under its family name but sampled with endings:
            // zorvik_request_seconds_bucket is looked up as zorvik_request_seconds. The full name
            // is tried first, so a counter that happens to end in _count still passes.
            std::string family = std::regex_replace(name, std::regex("_(bucket|sum|count)$"), "");
            EXPECT_TRUE(types.count(name) || types[family] == "histogram") << "untyped: " << line;
            const std::string labels = m[2].matched ? std::string(m[2]) : "";
            // std::stod reads "+Inf" as infinity, so that spelling needs no case of its own.
            samples.push_back({name, labels, std::stod(m[4])});
        } else {
            ADD_FAILURE() << "not a Prometheus line: [" << line << "]";
        }
    }
    return samples;
}

// Returns the first sample with exactly this name and these labels, or -1 if there is none. The
// values looked up here cannot be negative, so a missing series fails even an expectation of 0.
double valueOf(const std::vector<Sample>& samples, const std::string& name, const std::string& labels = "") {
    for (const Sample& s : samples)
        if (s.name == name && s.labels == labels) return s.value;
    return -1;
}

class OperatorTest : public ::testing::Test {
protected:
    TestServer server{Backend::Sqlite};
};

TEST_F(OperatorTest, HealthzAnswersWhileTheStoreDoes) {
    httplib::Result health = server.request("GET", "/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->body, "ok\n");
    httplib::Result posted = server.request("POST", "/healthz", "x=1");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 405);
}

TEST_F(OperatorTest, MetricsCountRequestsByScriptAndStatusTheirLatencyAndThePlayers) {
    // The requests add up to 2 registrations, 3 reads of Czas and 1 unknown path, 6 in all. The
    // request for /metrics is not yet in the numbers it returns.
    ASSERT_EQ(server.registerName("d1", "Ala"), "OK");
    ASSERT_EQ(server.registerName("d2", "Bob"), "OK");
    for (int i = 0; i < 3; ++i) server.get("Czas");
    // A path that is no script is counted under "-" rather than under its own text.
    server.request("GET", "/nothing");
    httplib::Result metrics = server.request("GET", "/metrics");
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->status, 200);
    EXPECT_EQ(metrics->get_header_value("Content-Type"), "text/plain; version=0.0.4; charset=utf-8");
    const std::vector<Sample> samples = parsePrometheus(metrics->body);
    EXPECT_EQ(valueOf(samples, "zorvik_requests_total", R"({script="Czas",status="200"})"), 3);
    EXPECT_EQ(valueOf(samples, "zorvik_requests_total", R"({script="WprowadzDaneDoRejestracji",status="200"})"), 2);
    EXPECT_EQ(valueOf(samples, "zorvik_requests_total", R"({script="-",status="404"})"), 1);
    EXPECT_EQ(valueOf(samples, "zorvik_players"), 2);
    // The expected 0 also demands that the counter is on the page before an error has occurred,
    // since a missing one would read as -1.
    EXPECT_EQ(valueOf(samples, "zorvik_store_errors_total"), 0);
    // The histogram: cumulative buckets ending in +Inf, which equals the count of all requests.
    double previous = 0;
    for (const Sample& s : samples)
        if (s.name == "zorvik_request_seconds_bucket") {
            // Each bucket includes the smaller ones, so the values may not fall in the order of
            // the page. If there were no buckets this loop would check nothing; the lookup of +Inf
            // below catches that.
            EXPECT_GE(s.value, previous) << s.labels;
            previous = s.value;
        }
    EXPECT_EQ(valueOf(samples, "zorvik_request_seconds_bucket", R"({le="+Inf"})"), 6);
    EXPECT_EQ(valueOf(samples, "zorvik_request_seconds_count"), 6);
    EXPECT_GE(valueOf(samples, "zorvik_request_seconds_sum"), 0);
}

TEST_F(OperatorTest, ARefusedAccessCodeIsLoggedOnceWithTheCauseButNeverTheCode) {
    // Three requests follow: one with a wrong code, one with none and one through updateScore,
    // which must add no refusal. Exactly two lines are therefore expected, in this order.
    server.post("ZaktualizujWynik", {{"IdUrzadzenia", "d1"}, {"NajlepszyWynik", "5"}, {"TajnyKod", "zly-kod-xyz"}});
    server.post("WprowadzDaneDoRejestracji", {{"Nazwa", "Ala"}, {"IdUrzadzenia", "d1"}, {"NajlepszyWynik", "5"}});
    server.updateScore("d1", "5");
    // Stopped before the log is read, so that the lines are collected after the last request.
    server.stop();
    std::vector<std::string> refusals;
    for (const std::string& line : server.logLines())
        if (line.find("refused") != std::string::npos) refusals.push_back(line);
    // An ASSERT, because the next lines index the vector and would read past its end if a line
    // were missing.
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_NE(refusals[0].find("refused ZaktualizujWynik from 127.0.0.1: wrong access code"), std::string::npos);
    EXPECT_NE(refusals[1].find("refused WprowadzDaneDoRejestracji from 127.0.0.1: no access code sent"),
              std::string::npos);
    // Searches for the beginning of the code that was sent, so a line that shows it cut short
    // after these letters fails as well.
    for (const std::string& line : refusals) EXPECT_EQ(line.find("zly-kod"), std::string::npos);
}

}  // namespace
}  // namespace zorvik::scores::testing

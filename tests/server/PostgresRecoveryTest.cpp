// A PostgreSQL that drops the server's connections (a restart, a proxy's idle time-out): the
// next requests open them again and are answered as if nothing happened. While it refuses new
// ones, /healthz tells the operator's monitor so.
#include <libpq-fe.h>

#include <utility>

#include "tests/server/support/BothBackends.hpp"

namespace zorvik::scores::testing {
namespace {

using PostgresRecoveryTest = ServerTest;

// Opens and closes a connection of its own for each statement, so it does not depend on those the
// tests cut. A SELECT ends in TUPLES_OK and an ALTER in COMMAND_OK. After a failed connection the
// status is neither, so that is reported too.
void runOn(const std::string& url, const std::string& sql) {
    PGconn* conn = PQconnectdb(url.c_str());
    PGresult* result = PQexec(conn, sql.c_str());
    EXPECT_TRUE(PQresultStatus(result) == PGRES_TUPLES_OK || PQresultStatus(result) == PGRES_COMMAND_OK)
        << sql << ": " << PQerrorMessage(conn);
    PQclear(result);
    PQfinish(conn);
}

// Ends the other sessions on the same database. Its own process is left out, since it could not
// read the answer otherwise.
void dropOtherConnections(const std::string& url) {
    PGconn* conn = PQconnectdb(url.c_str());
    PGresult* result = PQexec(conn,
                              "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                              "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    ASSERT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQerrorMessage(conn);
    // One row comes back per session ended; with none, the test would prove nothing about
    // recovery.
    EXPECT_GT(PQntuples(result), 0) << "the server had connections open";
    PQclear(result);
    PQfinish(conn);
}

// The database's name and the cluster's own "postgres" database, from a database's URL.
std::pair<std::string, std::string> nameAndMaintenanceUrl(const std::string& url) {
    // Splits at the last slash: a URL ending in "/scores" gives "scores" and the same URL ending
    // in "/postgres". The database's name must be the end of the URL, because parameters after it
    // would become part of the name.
    const std::size_t slash = url.rfind('/');
    return {url.substr(slash + 1), url.substr(0, slash + 1) + "postgres"};
}

// Returns -1 when no reply came at all, which keeps a dead server apart from one that reports 503.
int healthStatus(TestServer& server) {
    httplib::Result health = server.request("GET", "/healthz");
    return health ? health->status : -1;
}

TEST_P(PostgresRecoveryTest, RequestsAfterTheDatabaseDroppedEveryConnectionAreAnswered) {
    ASSERT_EQ(server.registerName("dev-a", "Ala", "10"), "OK");
    dropOtherConnections(server.settings().databaseUrl);
    // Ten rounds of a read and a write, so the test covers more than the first request after the
    // cut.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "dev-a"}}), "Ala") << i;
        EXPECT_EQ(server.registerName("dev-" + std::to_string(i) + "b", "Gracz" + std::to_string(i), "5"), "OK") << i;
    }
    // Ala and the ten new players make 11, so no registration was lost or stored twice on the way.
    EXPECT_EQ(server.get("rozneInfo"), "11");
}

TEST_P(PostgresRecoveryTest, HealthzIs503WhileTheDatabaseRefusesConnectionsAnd200Again) {
    ASSERT_EQ(healthStatus(server), 200);
    const std::string url = server.settings().databaseUrl;
    // The statements run from the "postgres" database, because PostgreSQL does not let a session
    // forbid connections to the database it is using.
    const auto [name, maintenance] = nameAndMaintenanceUrl(url);
    // Forbidding comes before cutting: this statement leaves open sessions alone, and in the
    // opposite order the server could reconnect in between.
    runOn(maintenance, "ALTER DATABASE " + name + " ALLOW_CONNECTIONS false");
    runOn(maintenance, "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + name + "'");
    EXPECT_EQ(healthStatus(server), 503);
    EXPECT_EQ(server.request("GET", "/healthz")->body, "the database does not answer\n");
    runOn(maintenance, "ALTER DATABASE " + name + " ALLOW_CONNECTIONS true");
    // The same server object answers 200 again, so it recovers without a restart, and the
    // registration after it shows that writing works too.
    EXPECT_EQ(healthStatus(server), 200);
    EXPECT_EQ(server.registerName("dev-back", "Wrocil", "3"), "OK");
}

// Only PostgreSQL is listed, as SQLite has no server that could drop a connection.
INSTANTIATE_TEST_SUITE_P(Postgres, PostgresRecoveryTest, ::testing::Values(Backend::Postgres));

}  // namespace
}  // namespace zorvik::scores::testing

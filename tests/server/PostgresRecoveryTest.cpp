// A PostgreSQL that drops the server's connections (a restart, a proxy's idle time-out): the
// next requests open them again and are answered as if nothing happened.
#include <libpq-fe.h>

#include "tests/server/support/BothBackends.hpp"

namespace zorvik::scores::testing {
namespace {

using PostgresRecoveryTest = ServerTest;

void dropOtherConnections(const std::string& url) {
    PGconn* conn = PQconnectdb(url.c_str());
    PGresult* result = PQexec(conn,
                              "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                              "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    ASSERT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQerrorMessage(conn);
    EXPECT_GT(PQntuples(result), 0) << "the server had connections open";
    PQclear(result);
    PQfinish(conn);
}

TEST_P(PostgresRecoveryTest, RequestsAfterTheDatabaseDroppedEveryConnectionAreAnswered) {
    ASSERT_EQ(server.registerName("dev-a", "Ala", "10"), "OK");
    dropOtherConnections(server.settings().databaseUrl);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(server.post("OdczytajDaneDoRejestracji", {{"IdUrzadzenia", "dev-a"}}), "Ala") << i;
        EXPECT_EQ(server.registerName("dev-" + std::to_string(i) + "b", "Gracz" + std::to_string(i), "5"), "OK") << i;
    }
    EXPECT_EQ(server.get("rozneInfo"), "11");
}

INSTANTIATE_TEST_SUITE_P(Postgres, PostgresRecoveryTest, ::testing::Values(Backend::Postgres));

}  // namespace
}  // namespace zorvik::scores::testing

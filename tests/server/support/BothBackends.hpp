#pragma once
// Server tests that must hold on both stores run once on SQLite and once on PostgreSQL; the
// PostgreSQL runs are one CTest entry, so the cluster starts once for all of them.
#include <gtest/gtest.h>

#include "tests/server/support/TestServer.hpp"

#define ZORVIK_ON_BOTH_BACKENDS(Suite)                                                                         \
    INSTANTIATE_TEST_SUITE_P(Sqlite, Suite, ::testing::Values(::zorvik::scores::testing::Backend::Sqlite));   \
    INSTANTIATE_TEST_SUITE_P(Postgres, Suite, ::testing::Values(::zorvik::scores::testing::Backend::Postgres))

namespace zorvik::scores::testing {

class ServerTest : public ::testing::TestWithParam<Backend> {
protected:
    TestServer server{GetParam()};

    // The best score of a registered player, -1 when there is no such player.
    int scoreOf(const std::string& name) {
        const auto found = server.store().find(name);
        return found ? found->score : -1;
    }
};

}  // namespace zorvik::scores::testing

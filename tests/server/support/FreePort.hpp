#pragma once
// A loopback port that was free a moment ago, for servers the tests start themselves.
namespace zorvik::scores::testing {

int freeLoopbackPort();

}  // namespace zorvik::scores::testing

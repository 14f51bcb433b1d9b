#pragma once
// The version of this build and the commit it was made from ("d33c403a1b2c", "-dirty" when the
// tree had changes, "unknown" outside a checkout), for --version and bug reports.

namespace zorvik {

const char* version();
const char* commit();

}  // namespace zorvik

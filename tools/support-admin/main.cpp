// zorvik-support: gift codes and support uploads on the support server (see SupportAdmin.hpp).
#include <iostream>

#include "tools/support-admin/SupportAdmin.hpp"

int main(int argc, char** argv) {
    return zorvik::tools::runSupportAdmin({argv + 1, argv + argc}, std::cout, std::cerr);
}

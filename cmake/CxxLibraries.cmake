# The C++ libraries whose compiled form depends on the standard library: GoogleTest and toml++.
# With libc++ GoogleTest is built from Debian's sources and toml++ is used as headers only.
if(ZORVIK_LIBCXX)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # Its own build names the targets GTest::gtest, GTest::gtest_main and GTest::gmock.
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  add_library(zorvik_toml INTERFACE)
  target_compile_definitions(zorvik_toml INTERFACE TOML_HEADER_ONLY=1)
else()
  find_package(GTest REQUIRED)
  pkg_check_modules(TOMLPP REQUIRED IMPORTED_TARGET tomlplusplus)
  add_library(zorvik_toml INTERFACE)
  target_link_libraries(zorvik_toml INTERFACE PkgConfig::TOMLPP)
endif()

# zorvik_version: the project's version and the commit it was built from, for --version.
set(ZORVIK_VERSION_SOURCE ${CMAKE_BINARY_DIR}/generated/Version.cpp)
add_custom_target(zorvik_version_source
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT=${ZORVIK_VERSION_SOURCE}
          -DVERSION=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/WriteVersion.cmake
  BYPRODUCTS ${ZORVIK_VERSION_SOURCE}
  COMMENT "Reading the commit"
  VERBATIM)
add_library(zorvik_version STATIC ${ZORVIK_VERSION_SOURCE})
add_dependencies(zorvik_version zorvik_version_source)
target_include_directories(zorvik_version PUBLIC ${PROJECT_SOURCE_DIR})

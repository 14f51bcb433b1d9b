# Run at every build (cmake -P): writes the version and the commit into OUTPUT, touching it only
# when they change, so a build after a new commit says so and an unchanged tree rebuilds nothing.
# Inputs: SOURCE_DIR, OUTPUT, VERSION; ZORVIK_COMMIT in the environment names the commit where
# there is no git checkout (a source tarball).
if(DEFINED ENV{ZORVIK_COMMIT} AND NOT "$ENV{ZORVIK_COMMIT}" STREQUAL "")
  set(commit "$ENV{ZORVIK_COMMIT}")
else()
  execute_process(COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12 --exclude=*
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR commit STREQUAL "")
    set(commit "unknown")
  endif()
endif()
set(text "// Written by cmake/WriteVersion.cmake at build time.\n#include \"common/Version.hpp\"\n\nnamespace zorvik {\n\nconst char* version() { return \"${VERSION}\"; }\nconst char* commit() { return \"${commit}\"; }\n\n}  // namespace zorvik\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT "${old}" STREQUAL "${text}")
  file(WRITE "${OUTPUT}" "${text}")
endif()

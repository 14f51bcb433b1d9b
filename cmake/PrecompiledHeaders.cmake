# Precompiled headers: the standard library and GoogleTest headers nearly every source of a target
# includes are parsed once per target instead of once per source. Only headers from outside the
# tree, so an edit of ours never rebuilds them; the builds without them (werror, the browser's,
# ZORVIK_PCH=OFF) keep our own includes honest.
# GCC 12 forgets that a precompiled libstdc++ header is a system header, so with optimisation its
# false alarms inside libstdc++ (array bounds, memcpy sizes) would stop a -Werror build: with GCC,
# only unoptimised builds precompile. The browser's libc++ lacks some of the headers below.
if(EMSCRIPTEN OR (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug"))
  set(ZORVIK_PCH_DEFAULT OFF)
else()
  set(ZORVIK_PCH_DEFAULT ON)
endif()
option(ZORVIK_PCH "Precompile the common library headers of each target" ${ZORVIK_PCH_DEFAULT})

set(ZORVIK_PCH_STANDARD <algorithm> <coroutine> <functional> <map> <memory> <optional> <string> <string_view>
    <unordered_map> <variant> <vector>)
# What a test source adds: GoogleTest and the streams it brings.
set(ZORVIK_PCH_TEST ${ZORVIK_PCH_STANDARD} <gtest/gtest.h> <filesystem> <sstream>)

# zorvik_precompile(target header...): the headers, precompiled for that target's sources.
function(zorvik_precompile target)
  if(ZORVIK_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

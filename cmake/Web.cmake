# The browser game, built with emscripten: the engine, the game and the driver, linked to the
# libraries scripts/web-deps builds from Debian's sources, beside the page that starts it. The
# pictures and sounds are those a desktop build made (ZORVIK_PREBUILT_ASSETS).
set(ZORVIK_WEB_DEPS "" CACHE PATH "Install prefix of scripts/web-deps")
if(NOT ZORVIK_WEB_DEPS OR NOT EXISTS ${ZORVIK_WEB_DEPS}/lib/libcrypto.a)
  message(FATAL_ERROR "ZORVIK_WEB_DEPS must name the prefix scripts/web-deps printed")
endif()
if(NOT ZORVIK_PREBUILT_ASSETS)
  message(FATAL_ERROR "the web build reads a desktop build's assets: set ZORVIK_PREBUILT_ASSETS")
endif()
# Inside the page the program is notionally at /games/zorvik and its pictures and sounds beside
# it as an installed tree lays them out (app/CMakeLists.txt).
set(ZORVIK_ASSET_DIR /${ZORVIK_INSTALL_DATADIR})
list(APPEND CMAKE_FIND_ROOT_PATH ${ZORVIK_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${ZORVIK_WEB_DEPS})

# Without it the coroutines' symmetric transfer (an await_suspend that returns a handle) would
# grow the stack; exceptions are off by default in emscripten.
set(ZORVIK_WEB_FLAGS -fexceptions -mtail-call)
# Only the transfers the coroutines must make are tail calls: this compiler also makes a plain
# call passing a struct by value (a Vector3) a tail call, which frees the copy the callee is given
# before it reads it (a clone's position came out as garbage).
set(ZORVIK_WEB_COMPILE_FLAGS -fno-optimize-sibling-calls)
# libc++ 13 has the coroutines only as experimental, which clang 14 calls deprecated.
add_compile_options(-Wall -Wextra -Wno-deprecated-experimental-coroutine ${ZORVIK_WEB_FLAGS} ${ZORVIK_WEB_COMPILE_FLAGS})
add_link_options(${ZORVIK_WEB_FLAGS})

# By path: emscripten's own folder has a config of its SDL port, which would download it.
find_package(SDL2 CONFIG REQUIRED PATHS ${ZORVIK_WEB_DEPS}/lib/cmake/SDL2 NO_DEFAULT_PATH)
# SDL2_image's config asks for libpng, which stb's decoder makes needless.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
find_package(freetype CONFIG REQUIRED)

# The targets the desktop build has, under the same names, so engine/ and game/ need no second list.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static
                      SDL2_mixer::SDL2_mixer-static freetype SDL2::SDL2-static)
# No fontconfig (the fonts ship inside the build) and no libcurl (the browser's fetch does HTTP).
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
add_library(CURL::libcurl INTERFACE IMPORTED)
add_library(OpenSSL::Crypto STATIC IMPORTED)
set_target_properties(OpenSSL::Crypto PROPERTIES IMPORTED_LOCATION ${ZORVIK_WEB_DEPS}/lib/libcrypto.a
                      INTERFACE_INCLUDE_DIRECTORIES ${ZORVIK_WEB_DEPS}/include)
# Header-only libraries: copies of Debian's headers, since the host's include folder must not
# be seen by the cross compiler.
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(COPY /usr/include/nlohmann /usr/include/toml++ DESTINATION ${WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${WEB_HEADERS})
add_library(zorvik_toml INTERFACE)
target_compile_definitions(zorvik_toml INTERFACE TOML_HEADER_ONLY=1)
target_include_directories(zorvik_toml SYSTEM INTERFACE ${WEB_HEADERS})

enable_testing()
add_custom_target(zorvik_assets)
add_subdirectory(common)
add_subdirectory(engine)
target_compile_definitions(zorvik_platform PRIVATE ZORVIK_WEB_PROGRAM_DIR="/${ZORVIK_INSTALL_BINDIR}")
add_subdirectory(game)
add_subdirectory(app)

# The site zorvik-scores serves at /play/: the page, its script, the game and its packed files.
set(ZORVIK_WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(WEB_PAGE ${PROJECT_SOURCE_DIR}/engine/platform/web/page)
include(cmake/WebFonts.cmake)
file(WRITE ${CMAKE_BINARY_DIR}/library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set_target_properties(zorvik PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZORVIK_WEB_SITE} SUFFIX ".js")
target_link_options(zorvik PRIVATE
  # SDL and its libraries are ours, never emscripten's ports (they would download).
  # fetch without its cache in IndexedDB, which would hold every request until its database opens.
  -sUSE_SDL=0 -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0 -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ccall
  # Without these SDL's audio cannot open (Mix_OpenAudio fails); a file keeps the "$" unquoted.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.json
  "SHELL:--preload-file ${ZORVIK_PREBUILT_ASSETS}/sprites@${ZORVIK_ASSET_DIR}/sprites"
  "SHELL:--preload-file ${ZORVIK_PREBUILT_ASSETS}/sounds@${ZORVIK_ASSET_DIR}/sounds"
  "SHELL:--preload-file ${ZORVIK_PREBUILT_ASSETS}/finds-art.json@${ZORVIK_ASSET_DIR}/finds-art.json"
  "SHELL:--preload-file ${ZORVIK_WEB_FONTS}@/fonts")
add_dependencies(zorvik zorvik_web_fonts)
# emcc's JavaScript optimiser needs Debian's node modules, which a node from elsewhere misses.
set_property(TARGET zorvik PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
foreach(file index.html page.js)
  configure_file(${WEB_PAGE}/${file} ${ZORVIK_WEB_SITE}/${file} COPYONLY)
endforeach()

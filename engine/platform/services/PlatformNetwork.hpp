#pragma once
// The HTTP and FTP clients of the platform the game is built for: libcurl on a desktop; in a
// browser, the browser's own fetch and no FTP at all (a page cannot open such a connection).
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/FetchHttp.hpp"
#include "engine/platform/services/NoFtp.hpp"
namespace engine {
using PlatformHttp = FetchHttp;
using PlatformFtp = NoFtp;
}  // namespace engine
#else
#include "engine/platform/services/CurlFtp.hpp"
#include "engine/platform/services/CurlHttp.hpp"
namespace engine {
using PlatformHttp = CurlHttp;
using PlatformFtp = CurlFtp;
}  // namespace engine
#endif

#include "engine/platform/sdl/GlProbe.hpp"

#include <SDL.h>

namespace engine {

std::string currentGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    if (!SDL_GL_GetCurrentContext()) return "";
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace engine

#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

// In the child, whose SDL video is not started: a hidden window's GL context, and its renderer's
// name. The child exits right after, leaving the cleaning to the system.
std::string askOpenGl() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return "";
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !SDL_GL_CreateContext(window)) return "";
    return currentGlRenderer();
}

}  // namespace

std::string probeGlRenderer() {
    int link[2];
    if (::pipe(link) != 0) return "";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(link[0]);
        const std::string name = askOpenGl();
        (void)!::write(link[1], name.data(), name.size());
        // No exit handlers: they belong to the game.
        ::_exit(0);
    }
    ::close(link[1]);
    std::string name;
    if (child > 0) {
        // A display that never answers costs the start a few seconds, not the game.
        pollfd wait{link[0], POLLIN, 0};
        char buffer[256];
        while (::poll(&wait, 1, 5000) == 1) {
            const ssize_t got = ::read(link[0], buffer, sizeof buffer);
            if (got <= 0) break;
            name.append(buffer, std::size_t(got));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    ::close(link[0]);
    return name;
}

}  // namespace engine
#else
namespace engine {

std::string probeGlRenderer() { return ""; }

}  // namespace engine
#endif

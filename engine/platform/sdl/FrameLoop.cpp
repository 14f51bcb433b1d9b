#include "engine/platform/sdl/FrameLoop.hpp"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <memory>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<void()> finished;
};

// The loop while it runs, and whether one of its frames is under way.
Loop* running = nullptr;
bool inFrame = false;

void oneFrame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    inFrame = true;
    const bool more = loop->frame();
    inFrame = false;
    if (more) return;
    emscripten_cancel_main_loop();
    running = nullptr;
    std::unique_ptr<Loop> ended(loop);
    ended->finished();
}

}  // namespace

void runFrames(std::function<bool()> frame, std::function<void()> finished) {
    running = new Loop{std::move(frame), std::move(finished)};
    // 0 frames a second: at the browser's own pace (requestAnimationFrame); no simulated
    // endless loop, so this returns and main with it.
    emscripten_set_main_loop_arg(&oneFrame, running, 0, 0);
}

// A hidden page gets no animation frames, so the game would hear of its pause only once the page
// shows again: too late for what it saves then, should the browser end the page meanwhile. The
// page tells of the change (page/page.js), and a hiding is played in a frame at once.
extern "C" EMSCRIPTEN_KEEPALIVE void zorvik_page_shown(int shown) {
    SDL_Event event{};
    event.type = shown ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&event);
    if (!shown && running && !inFrame) oneFrame(running);
}

#else

void runFrames(std::function<bool()> frame, std::function<void()> finished) {
    while (frame()) {
    }
    finished();
}

#endif

}  // namespace engine

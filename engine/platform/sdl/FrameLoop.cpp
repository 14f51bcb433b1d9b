#include "engine/platform/sdl/FrameLoop.hpp"

#ifdef __EMSCRIPTEN__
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

void oneFrame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    std::unique_ptr<Loop> ended(loop);
    ended->finished();
}

}  // namespace

void runFrames(std::function<bool()> frame, std::function<void()> finished) {
    // 0 frames a second: at the browser's own pace (requestAnimationFrame); no simulated
    // endless loop, so this returns and main with it.
    emscripten_set_main_loop_arg(&oneFrame, new Loop{std::move(frame), std::move(finished)}, 0, 0);
}

#else

void runFrames(std::function<bool()> frame, std::function<void()> finished) {
    while (frame()) {
    }
    finished();
}

#endif

}  // namespace engine

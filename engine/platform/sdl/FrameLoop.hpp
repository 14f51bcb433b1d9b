#pragma once
// The window's frame loop. On a desktop it runs here and returns when `frame` says stop; in a
// browser a page must not block, so each frame is the page's animation callback and this returns
// at once, before the first frame: whatever the frames use must then outlive the caller.
#include <functional>

namespace engine {

// Calls `frame` once a displayed frame while it returns true, then `finished` once.
void runFrames(std::function<bool()> frame, std::function<void()> finished);

}  // namespace engine

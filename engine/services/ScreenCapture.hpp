#pragma once
// Pictures of the screen: a request is fulfilled right after the next frame has been drawn, so
// the picture shows the finished frame. A platform that skips drawing draws the frames asked for.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct CaptureTicket {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // The next drawn frame, as PNG, into the data folder under `fileName` (a plain file name).
    virtual CaptureTicket request(std::string fileName) = 0;
    // Nothing until that frame is drawn; then whether the file was written, handed out once.
    virtual std::optional<bool> result(CaptureTicket ticket) = 0;
    // A request waits for its frame: that frame must be drawn.
    virtual bool pending() const = 0;
};

}  // namespace engine

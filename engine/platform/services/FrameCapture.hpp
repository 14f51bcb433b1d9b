#pragma once
// Captures asked for during a frame, written by the platform once that frame is drawn.
#include <map>
#include <string>
#include <vector>

#include "engine/services/ScreenCapture.hpp"

namespace engine {

class FileSystem;
class RenderDevice;

class FrameCapture final : public ScreenCapture {
public:
    explicit FrameCapture(FileSystem& files) : files_(files) {}

    CaptureTicket request(std::string fileName) override;
    std::optional<bool> result(CaptureTicket ticket) override;
    bool pending() const override { return !waiting_.empty(); }

    // Called by the platform after a frame is drawn: writes every waiting picture of it.
    void takeFrom(RenderDevice& device);

private:
    FileSystem& files_;
    std::vector<std::pair<std::uint64_t, std::string>> waiting_;
    std::map<std::uint64_t, bool> results_;
    std::uint64_t next_ = 1;
};

}  // namespace engine

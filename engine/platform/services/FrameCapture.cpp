/*
 * Queues picture requests during a frame and writes them into the data folder once it is drawn. A
 * request's ticket links its waiting entry to the success flag that takeFrom records.
 */
#include "engine/platform/services/FrameCapture.hpp"

#include "engine/core/FileSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {

CaptureTicket FrameCapture::request(std::string fileName) {
    CaptureTicket ticket{next_++};
    if (!PosixFileSystem::isPlainName(fileName)) {
        Log::error("cannot capture into \"" + fileName + "\": not a plain file name");
        // A refused name has its result at once, without waiting for a frame.
        results_[ticket.value] = false;
    } else {
        waiting_.emplace_back(ticket.value, std::move(fileName));
    }
    return ticket;
}

std::optional<bool> FrameCapture::result(CaptureTicket ticket) {
    auto it = results_.find(ticket.value);
    if (it == results_.end()) return std::nullopt;
    bool written = it->second;
    // Each result is handed out once; asking again gives nullopt, as for a ticket still waiting.
    results_.erase(it);
    return written;
}

void FrameCapture::takeFrom(RenderDevice& device) {
    for (auto& [ticket, name] : waiting_) results_[ticket] = device.capturePng(files_.dataDir() + "/" + name);
    waiting_.clear();
}

}  // namespace engine

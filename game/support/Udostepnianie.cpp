/*
 * Captures the finished frame and passes the picture to the device's sharing. The ButtonShare
 * message starts the routine ShareScreenshot, which requests the capture, waits for the frame to
 * end, then shares the file or logs an error. isProcessing stays set throughout, so a second press
 * is ignored.
 */
#include "game/support/Udostepnianie.hpp"

#include "engine/core/FileSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiText.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "game/support/SupportNames.hpp"

namespace zorvik {
namespace {

// The picture is a PNG, so that is the type announced with it.
constexpr const char* kPictureType = "image/png";

void setInteractable(const engine::ObjectRef& button, bool on) {
    if (engine::GameObject* o = button.get())
        if (auto* b = o->getComponent<engine::UiButton>()) b->interactable = on;
}

}  // namespace

const engine::MessageTable& Udostepnianie::messages() const {
    static const engine::MessageTable table =
        engine::MessageTable{}.on(std::string(support::msg::kButtonShare), &Udostepnianie::ButtonShare);
    return table;
}

void Udostepnianie::ButtonShare() {
    if (isProcessing) return;
    startRoutine(ShareScreenshot());
}

engine::Routine Udostepnianie::ShareScreenshot() {
    isProcessing = true;
    setInteractable(buttonShare, false);
    engine::Services& device = engine().services();
    const std::string name(support::kShareScreenshot);
    engine::CaptureTicket shot = device.capture().request(name);
    co_await engine::EndOfFrame();
    // A capture without a result and a failed one count the same: value_or turns the missing
    // answer into false.
    if (device.capture().result(shot).value_or(false)) {
        const std::string path = engine().files().dataDir() + "/" + name;
        device.share(path, kPictureType, mensaje);
        if (engine::GameObject* o = pathLabel.get())
            if (auto* text = o->getComponent<engine::UiText>()) text->text = path;
    } else {
        engine::Log::error("The score could not be captured for sharing");
    }
    // Both branches come through here, so the button works again after a failed capture too.
    isProcessing = false;
    setInteractable(buttonShare, true);
}

}  // namespace zorvik

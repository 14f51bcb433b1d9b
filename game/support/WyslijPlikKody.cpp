// The gift codes of WyslijPlik: the code's file is fetched by its exact name, read, deleted on
// the server, and paid only when our delete succeeded; a code is never lost and never paid twice.
#include "engine/runtime/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/effects/MoneyFeedback.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/shared/ControllerMessages.hpp"
#include "game/shared/StatusIcons.hpp"
#include "game/storage/Money.hpp"
#include "game/support/GiftCode.hpp"
#include "game/support/SupportNames.hpp"
#include "game/support/SupportServer.hpp"
#include "game/support/WyslijPlik.hpp"

namespace zorvik {

using engine::FtpOperation;
using engine::FtpResult;
using engine::FtpStatus;

namespace {

constexpr float kCheckLockSeconds = 3;

template <class T>
T* widget(const engine::ObjectRef& ref) {
    engine::GameObject* o = ref.get();
    return o ? o->getComponent<T>() : nullptr;
}

void setInteractable(const engine::ObjectRef& button, bool on) {
    if (auto* b = widget<engine::UiButton>(button)) b->interactable = on;
}

}  // namespace

void WyslijPlik::SprawdzKod() {
    if (busy_ || checkLocked_) {
        engine::Log::info("A check or a transfer is running; the code waits");
        return;
    }
    busy_ = true;
    startRoutine(checkCode());
}

engine::Routine WyslijPlik::checkCode() {
    setInteractable(PRZYCISKSPRAWDZKOD, false);
    setInteractable(ZamknijKody, false);
    hideStatus(codeStatus);
    auto* field = widget<engine::UiInputField>(kod);
    const std::string code = field ? field->text : std::string();
    Outcome outcome = Outcome::Wrong;
    if (isValidGiftCode(code)) {
        const std::string path = giftCodePath(buildSettings(), code);
        auto failed = [](const FtpResult& r) {
            if (r.status == FtpStatus::Refused) return Outcome::Wrong;  // no such code (any more)
            bool network = r.status == FtpStatus::NoConnection || r.status == FtpStatus::TimedOut ||
                           r.status == FtpStatus::Insecure;
            return network ? Outcome::NoInternet : Outcome::UnknownError;
        };
        FtpResult file;
        submit(FtpOperation::Download, path);
        co_await awaitResult(file);
        std::optional<std::int64_t> amount = file.ok() ? giftCodeAmount(file.bytes) : std::nullopt;
        if (!file.ok()) {
            outcome = failed(file);
        } else if (!amount) {
            engine::Log::error("The gift code file " + path + " holds no amount; it stays on the server");
            outcome = Outcome::UnknownError;
        } else {
            FtpResult removed;
            submit(FtpOperation::Delete, path);
            co_await awaitResult(removed);
            outcome = removed.ok() ? payCode(*amount) : failed(removed);
        }
    }
    if (field) field->text.clear();
    setInteractable(ZamknijKody, true);
    showIcon(outcome == Outcome::Done ? icons::kDone : icons::kFailed);
    if (outcome == Outcome::NoInternet || outcome == Outcome::UnknownError) showStatus(codeStatus, outcome);
    busy_ = false;
    startRoutine(KONCZ());
}

WyslijPlik::Outcome WyslijPlik::payCode(std::int64_t amount) {
    if (!addMoney(settings(), amount)) {
        engine::Log::error("A gift code of " + std::to_string(amount) + " could not be added to the money");
        return Outcome::UnknownError;
    }
    settings().save();
    announceGain(gameObject(), amount);
    if (Funkcje) sendMessage(*Funkcje.get(), controller::kAktualizacjaJezyka);
    return Outcome::Done;
}

engine::Routine WyslijPlik::KONCZ() {
    checkLocked_ = true;
    setInteractable(PRZYCISKSPRAWDZKOD, false);
    co_await engine::Wait{kCheckLockSeconds};
    showIcon(icons::kWaiting);
    hideStatus(codeStatus);
    setInteractable(PRZYCISKSPRAWDZKOD, true);
    checkLocked_ = false;
}

void WyslijPlik::showIcon(std::string_view sprite) {
    if (auto* icon = widget<engine::UiImage>(spriteRendererSTAN)) icon->sprite = resources().sprite(sprite);
}

}  // namespace zorvik

// The gift codes of WyslijPlik: the code's file is fetched by its exact name and read; once the
// money can take its amount the code is claimed by renaming it to a name of this device's, paid
// with the claim marked paid in one save, and the claimed file deleted. A claim cut short (a
// kill, a lost reply) is finished at the next start or check: a code is never lost and never
// paid twice.
#include "engine/runtime/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/RemotePath.hpp"
#include "engine/services/Services.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/shared/ControllerMessages.hpp"
#include "game/shared/MoneyGain.hpp"
#include "game/shared/StatusIcons.hpp"
#include "game/storage/Money.hpp"
#include "game/storage/StoredKeys.hpp"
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
constexpr std::string_view kClaimPaid = "T";

// Gives null both for a reference that holds no object and for an object without a T, so callers
// test one pointer and a missing widget is skipped.
template <class T>
T* widget(const engine::ObjectRef& ref) {
    engine::GameObject* o = ref.get();
    return o ? o->getComponent<T>() : nullptr;
}

void setInteractable(const engine::ObjectRef& button, bool on) {
    if (auto* b = widget<engine::UiButton>(button)) b->interactable = on;
}

}  // namespace

// Two flags guard the check: busy_ while requests run, checkLocked_ during the pause that KONCZ
// adds afterwards. busy_ goes up here rather than inside the routine, so a second press is refused
// as soon as this one is accepted.
void WyslijPlik::SprawdzKod() {
    if (busy_ || checkLocked_) {
        engine::Log::info("A check or a transfer is running; the code waits");
        return;
    }
    busy_ = true;
    startRoutine(checkCode());
}

WyslijPlik::Outcome WyslijPlik::failureOf(const FtpResult& r) {
    if (r.status == FtpStatus::Refused) return Outcome::Wrong;  // no such code (any more)
    bool network = r.status == FtpStatus::NoConnection || r.status == FtpStatus::TimedOut || r.status == FtpStatus::Insecure;
    return network ? Outcome::NoInternet : Outcome::UnknownError;
}

engine::Routine WyslijPlik::checkCode() {
    setInteractable(PRZYCISKSPRAWDZKOD, false);
    setInteractable(closeCodesButton, false);
    hideStatus(codeStatus);
    auto* field = widget<engine::UiInputField>(kod);
    const std::string code = field ? field->text : std::string();
    Outcome outcome = Outcome::Wrong;
    bool claimsFinished = true;
    if (ftp_->available()) co_await finishClaim(claimsFinished);
    if (!ftp_->available()) {
        outcome = Outcome::Unavailable;
    } else if (!claimsFinished) {
        outcome = Outcome::NoInternet;  // one claim at a time: the left one first
    } else if (isValidGiftCode(code)) {
        const std::string path = giftCodePath(buildSettings(), code);
        FtpResult file;
        submit(FtpOperation::Download, path, {}, true);
        co_await awaitResult(file);
        std::optional<std::int64_t> amount = file.ok() ? giftCodeAmount(file.bytes) : std::nullopt;
        if (!file.ok()) {
            outcome = failureOf(file);
        } else if (!amount) {
            engine::Log::error("The gift code file " + path + " holds no amount; it stays on the server");
            outcome = Outcome::UnknownError;
        } else if (!canAddMoney(settings(), *amount)) {
            engine::Log::error("A gift code of " + std::to_string(*amount) + " cannot be added to the money; it stays on the server");
            outcome = Outcome::UnknownError;
        } else {
            co_await claimCode(code, *amount, outcome);
        }
    }
    if (field) field->text.clear();
    setInteractable(closeCodesButton, true);
    showIcon(outcome == Outcome::Done ? icons::kDone : icons::kFailed);
    if (outcome != Outcome::Done && outcome != Outcome::Wrong) showStatus(codeStatus, outcome);
    busy_ = false;
    startRoutine(KONCZ());
}

engine::Routine WyslijPlik::claimCode(std::string code, std::int64_t amount, Outcome& outcome) {
    const BuildSettings& config = buildSettings();
    const std::string name = claimedCodeName(code, engine().services().deviceId());
    const std::string claimed = engine::joinRemote(config.ftpCodesFolder, name);
    // Stored before the claim: a claim whose reply is lost is found again by its name.
    settings().setString(kGiftCodeClaim, name);
    settings().deleteKey(kGiftCodeClaimPaid);
    settings().save();
    FtpResult renamed;
    submitRename(giftCodePath(config, code), claimed);
    co_await awaitResult(renamed);
    if (renamed.status == FtpStatus::Refused) forgetClaim();  // taken by someone else: nothing moved
    if (!renamed.ok()) {
        outcome = failureOf(renamed);
        co_return;
    }
    outcome = payClaim(amount);
    FtpResult removed;
    submit(FtpOperation::Delete, claimed);
    co_await awaitResult(removed);
    // Paid either way; a claimed file still there is deleted at the next start or check.
    if (removed.ok()) forgetClaim();
}

engine::Routine WyslijPlik::finishClaim(bool& finished) {
    finished = true;
    const std::string name = settings().getString(kGiftCodeClaim);
    if (name.empty()) co_return;
    const std::string claimed = engine::joinRemote(buildSettings().ftpCodesFolder, name);
    if (settings().getString(kGiftCodeClaimPaid) != kClaimPaid) {
        FtpResult file;
        submit(FtpOperation::Download, claimed, {}, true);
        co_await awaitResult(file);
        if (file.status == FtpStatus::Refused) {  // the claim never reached the server
            forgetClaim();
            co_return;
        }
        if (!file.ok() && failureOf(file) == Outcome::NoInternet) {
            finished = false;  // later
            co_return;
        }
        std::optional<std::int64_t> amount = file.ok() ? giftCodeAmount(file.bytes) : std::nullopt;
        if (!amount || payClaim(*amount) != Outcome::Done) {
            // Unpayable: the claimed file stays, and the operator's open-codes lists it.
            engine::Log::error("The claimed gift code " + claimed + " cannot be paid; it stays on the server");
            forgetClaim();
            co_return;
        }
    }
    FtpResult removed;
    submit(FtpOperation::Delete, claimed);
    co_await awaitResult(removed);
    if (removed.ok() || removed.status == FtpStatus::Refused) forgetClaim();  // gone already: done
    else finished = false;
}

engine::Routine WyslijPlik::finishClaimAtStart() {
    bool finished = true;
    co_await finishClaim(finished);
    if (!finished) engine::Log::info("A claimed gift code waits for the server");
    busy_ = false;
}

void WyslijPlik::forgetClaim() {
    settings().deleteKey(kGiftCodeClaim);
    settings().deleteKey(kGiftCodeClaimPaid);
    settings().save();
}

WyslijPlik::Outcome WyslijPlik::payClaim(std::int64_t amount) {
    if (!addMoney(settings(), amount)) {
        engine::Log::error("A gift code of " + std::to_string(amount) + " could not be added to the money");
        return Outcome::UnknownError;
    }
    settings().setString(kGiftCodeClaimPaid, std::string(kClaimPaid));
    settings().save();
    engine::Log::info("Gift code " + settings().getString(kGiftCodeClaim) + " paid " + std::to_string(amount));
    moneyfeedback::announceGain(gameObject(), amount);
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

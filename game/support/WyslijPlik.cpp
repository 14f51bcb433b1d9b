/*
 * Sends the support data to the FTP server and pays a reward once for a complete upload. The Slij
 * message starts the routine slij, which captures the menu, runs uploadAll, calls payReward and
 * moves the camera between panels. Requests go out through submit or submitRename, which set
 * ticket_, and awaitResult polls that ticket and clears it. There is one ticket, so requests must
 * follow one another; busy_ keeps Slij from starting a second transfer. start must run first,
 * since it sets ftp_.
 */
#include "game/support/WyslijPlik.hpp"

#include "engine/core/FileSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/languages/LanguageNames.hpp"
#include "game/languages/ObslugaJezykow.hpp"
#include "game/shared/ControllerMessages.hpp"
#include "game/shared/MoneyGain.hpp"
#include "game/storage/Money.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/support/InstallationLabel.hpp"
#include "game/support/SupportDataFile.hpp"
#include "game/support/SupportNames.hpp"
#include "game/support/SupportServer.hpp"

namespace zorvik {

using engine::FtpOperation;
using engine::FtpResult;
using engine::FtpStatus;

std::function<std::tm()> WyslijPlik::localTime;

// The static localTime function, when set, replaces the device's clock for the label and for the
// upload stamps alike.
std::tm WyslijPlik::now() const { return localTime ? localTime() : engine().services().localTime(); }

const engine::MessageTable& WyslijPlik::messages() const {
    static const engine::MessageTable table = engine::MessageTable{}
                                                  .on(std::string(support::msg::kUstawKomunikat), &WyslijPlik::ustawKomunikat)
                                                  .on(std::string(support::msg::kZapytanieSlij), &WyslijPlik::ZapytanieSlij)
                                                  .on(std::string(support::msg::kSlij), &WyslijPlik::Slij)
                                                  .on(std::string(support::msg::kSprawdzKod), &WyslijPlik::SprawdzKod);
    return table;
}

void WyslijPlik::start() {
    ftp_ = &engine().services().ftp();
    // The label is made only while the key is missing. It contains the time of its making and also
    // gives the server folder its name, so a new label would send later uploads to another folder.
    if (!settings().hasKey(kUser)) {
        settings().setString(kUser, installationLabel(engine().services().deviceKind(), now()));
        settings().save();
    }
    USER = settings().getString(kUser);
    hideStatus(uploadStatus);
    hideStatus(codeStatus);
    // A stored claim name means a claim was left unfinished. busy_ is set before the routine
    // starts, so that an upload cannot take over ticket_ in the meantime.
    if (!settings().getString(kGiftCodeClaim).empty()) {
        busy_ = true;
        startRoutine(finishClaimAtStart());
    }
}

void WyslijPlik::onDisable() {
    // The test of ftp_ covers a disable that comes before start has set it. The work files are
    // removed only if a transfer was under way, and the flags are cleared so that a press after
    // the next enable is not refused.
    if (ftp_ && ticket_) ftp_->abort(ticket_);
    ticket_ = {};
    if (busy_) cleanUp();
    busy_ = false;
    checkLocked_ = false;
}

void WyslijPlik::onAppQuit() {
    if (ftp_ && ticket_) ftp_->abort(ticket_);
}

void WyslijPlik::ustawKomunikat(std::string text) { komunikat = std::move(text); }

void WyslijPlik::ZapytanieSlij() {
    if (busy_) return;
    // WyslacZapytanie is true while the support panel is open, so true leads back to the main
    // panel and false opens support; the flag then flips.
    moveCamera(WyslacZapytanie ? menu::Panel::Main : menu::Panel::Support);
    WyslacZapytanie = !WyslacZapytanie;
}

void WyslijPlik::Slij() {
    if (busy_) {
        engine::Log::info("A transfer is running; the upload waits for it");
        return;
    }
    busy_ = true;
    startRoutine(slij());
}

engine::Routine WyslijPlik::slij() {
    hideStatus(uploadStatus);
    // The camera goes to the main panel before the request, so that the picture shows the menu and
    // not the support panel. It moves on only after the frame has ended and the result is read.
    moveCamera(menu::Panel::Main);
    engine::ScreenCapture& capture = engine().services().capture();
    engine::CaptureTicket shot = capture.request(std::string(support::kMenuScreenshot));
    co_await engine::EndOfFrame();
    std::optional<bool> captured = capture.result(shot);
    co_await engine::Wait{0.01f};
    moveCamera(menu::Panel::SupportWaiting);
    co_await engine::Wait{0.01f};

    // Starts as an error, so a failed capture, which only logs, still ends as one. uploadAll
    // writes its result through the reference, which stays valid because this routine waits for
    // it.
    Outcome outcome = Outcome::UnknownError;
    if (!ftp_->available())
        outcome = Outcome::Unavailable;
    else if (captured.value_or(false))
        co_await uploadAll(outcome);
    else
        engine::Log::error("The menu could not be captured for the support upload");
    moveCamera(menu::Panel::SupportWaiting);
    // The reward is tried only after a complete upload; if the money cannot be added, the player
    // sees an error although the files were sent.
    if (outcome == Outcome::Done && !payReward()) outcome = Outcome::UnknownError;
    if (Funkcje) sendMessage(*Funkcje.get(), controller::kAktualizacjaJezyka);
    co_await engine::Wait{0.01f};

    cleanUp();
    if (outcome == Outcome::Done) {
        moveCamera(menu::Panel::Main);
        WyslacZapytanie = false;
    } else {
        // Back to the support panel, which says why; the player may send again.
        moveCamera(menu::Panel::Support);
        showStatus(uploadStatus, outcome);
    }
    busy_ = false;
}

namespace {

// What a failed request tells the player: no connection, or an error of another kind.
bool isNetworkFailure(FtpStatus s) {
    return s == FtpStatus::NoConnection || s == FtpStatus::TimedOut || s == FtpStatus::Insecure;
}

}  // namespace

engine::Routine WyslijPlik::uploadAll(Outcome& outcome) {
    const BuildSettings& config = buildSettings();
    engine::FileSystem& files = engine().files();
    const std::string folder =
        installationFolderPath(config, installationFolderName(USER, engine().services().deviceId()));

    // A folder that is there already, or refused, is no failure: the uploads decide.
    FtpResult made;
    submit(FtpOperation::MakeDirectory, folder, {}, true);
    co_await awaitResult(made);

    const std::string data = supportDataFile(settings(), komunikat);
    // The upload sends the text from memory; this copy in the data folder is removed by cleanUp.
    files.writeAtomic(NazwaPlikuDanych, data);
    // One stamp is taken for all the files, so the names from one sending share the same
    // beginning.
    const std::string stamp = supportTimeStamp(now());
    std::vector<std::pair<std::string, std::string>> uploads;
    uploads.emplace_back(support::kMenuScreenshot, files.read(std::string(support::kMenuScreenshot)).value_or(""));
    // The round's picture is optional: without it two files are sent instead of three.
    if (std::optional<std::string> round = files.read(std::string(support::kRoundScreenshot)))
        uploads.emplace_back(support::kRoundScreenshot, std::move(*round));
    uploads.emplace_back(NazwaPlikuDanych, data);

    for (std::size_t i = 0; i < uploads.size(); ++i) {
        auto& [name, bytes] = uploads[i];
        FtpResult sent;
        // The last argument says whether another request follows: with three files it is true for
        // i = 0 and 1 and false for 2. The bytes are moved out, as each file is sent once.
        submit(FtpOperation::Upload, uploadPath(folder, stamp, name), std::move(bytes), i + 1 < uploads.size());
        co_await awaitResult(sent);
        if (!sent.ok()) {
            engine::Log::warning("Support upload of " + name + " failed: " + describe(sent.status) + ", " + sent.detail);
            outcome = isNetworkFailure(sent.status) ? Outcome::NoInternet : Outcome::UnknownError;
            co_return;
        }
    }
    // Reached only when every upload succeeded; the first failure returns from inside the loop and
    // the remaining files are not tried.
    outcome = Outcome::Done;
}

bool WyslijPlik::payReward() {
    // A reward already paid counts as success, so a later upload ends as Done without paying
    // again.
    if (settings().getString(kNagrodaFTP) == support::kRewardPaid) return true;
    // The paid flag is set only after the money was added, so a refused addition leaves the reward
    // open for a later upload.
    if (!addMoney(settings(), support::kSupportReward)) return false;
    settings().setString(kNagrodaFTP, std::string(support::kRewardPaid));
    settings().save();
    moneyfeedback::announceGain(gameObject(), support::kSupportReward);
    return true;
}

void WyslijPlik::submit(FtpOperation operation, const std::string& path, std::string bytes, bool moreFollow) {
    // Replaces ticket_, so the previous request must have been awaited before this is called.
    ticket_ = ftp_->submit({operation, supportServer(buildSettings()), path, std::move(bytes), moreFollow, {}});
}

void WyslijPlik::submitRename(const std::string& from, const std::string& to) {
    ticket_ = ftp_->submit({FtpOperation::Rename, supportServer(buildSettings()), from, {}, true, to});
}

engine::Routine WyslijPlik::awaitResult(FtpResult& out) {
    // Asks once per frame, so the game keeps running during a transfer. The ticket is cleared with
    // the result, which leaves onDisable and onAppQuit nothing to abort afterwards.
    for (;;) {
        if (std::optional<FtpResult> r = ftp_->poll(ticket_)) {
            out = std::move(*r);
            ticket_ = {};
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void WyslijPlik::moveCamera(menu::Panel panel) {
    const engine::Vector2 place = menu::cameraOf(panel);
    if (engine::GameObject* camera = kamera.get()) camera->transform().setPosition({place.x, place.y, menu::kCameraDepth});
}

void WyslijPlik::showStatus(engine::ObjectRef& status, Outcome outcome) {
    engine::GameObject* o = status.get();
    if (!o) return;
    int row = outcome == Outcome::NoInternet ? support::rows::kNoInternet : support::rows::kUnknownError;
    // Compares addresses, so the caller must pass the member itself and not a copy: codeStatus
    // gives row 1003, any other object 1002.
    if (outcome == Outcome::Unavailable)
        row = &status == &codeStatus ? support::rows::kNoFtpForCodes : support::rows::kNoFtpForSupport;
    if (auto* text = o->getComponent<ObslugaJezykow>()) text->Element = row;
    o->setActive(true);
    sendMessage(*o, languages::kUstawTextNaElement, row);
}

void WyslijPlik::hideStatus(engine::ObjectRef& status) {
    if (engine::GameObject* o = status.get()) o->setActive(false);
}

void WyslijPlik::cleanUp() {
    engine::FileSystem& files = engine().files();
    // The round's picture is not in this list, so it stays for another sending. Files that are
    // absent are skipped, which lets this run at whatever point a transfer stopped.
    for (const std::string& name : {std::string(support::kMenuScreenshot), NazwaPlikuDanych})
        if (files.exists(name)) files.remove(name);
}

}  // namespace zorvik

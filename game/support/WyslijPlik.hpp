#pragma once
// The support behaviour of the menu: the support panel and its upload (two screenshots and the
// data file, into this installation's folder on the support server, for a one-time reward), and
// the gift codes. Transfers run beside the frame loop behind the waiting panel; while one runs
// the panel's controls do nothing, and leaving the scene aborts it unpaid.
#include <ctime>
#include <functional>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Ftp.hpp"
#include "game/shared/MenuPlaces.hpp"

namespace zorvik {

class WyslijPlik : public engine::BehaviourOf<WyslijPlik> {
public:
    std::string USER;                                     // installation label, from stored "USER"
    std::string NazwaPlikuDanych = "DaneAplikacji.txt";   // the data file, locally and remotely
    std::string NazwaPlikuStatystyk;                      // not used by any operation
    engine::ObjectRef kamera;                             // the menu camera
    engine::ObjectRef Funkcje;                            // the menu controller's object
    engine::ObjectRef kod;                                // gift-code input field
    engine::ObjectRef spriteRendererSTAN;                 // gift-code status icon
    engine::ObjectRef PRZYCISKSPRAWDZKOD;                 // check button
    engine::ObjectRef uploadStatus;                       // why an upload failed
    engine::ObjectRef codeStatus;                         // why a check failed
    engine::ObjectRef closeCodesButton;                   // the codes panel's close button
    std::string komunikat;                                // device report from DialogScript
    bool WyslacZapytanie = false;                         // the support panel is open

    // A clock of the test's own; empty: the device's, which a scripted run with a day given
    // takes from the game's clock.
    static std::function<std::tm()> localTime;

    void start() override;
    // Leaving the scene (or switching the behaviour off) aborts a transfer unpaid.
    void onDisable() override;
    void onAppQuit() override;
    const engine::MessageTable& messages() const override;

    void ustawKomunikat(std::string text);
    void ZapytanieSlij();
    void Slij();
    void SprawdzKod();
    engine::Routine KONCZ();

    // A transfer is running: the panel's controls and the back key wait for it.
    bool zajete() const { return busy_; }

private:
    // Unavailable: the platform has no FTP at all (a browser); nothing was sent, nothing is paid.
    enum class Outcome { Done, Wrong, NoInternet, UnknownError, Unavailable };

    std::tm now() const;
    static Outcome failureOf(const engine::FtpResult& r);
    engine::Routine slij();
    engine::Routine checkCode();
    // The claim of a code on the server, stored before the claim and paid in the same save that
    // marks it paid; then the claimed file is deleted (WyslijPlikKody.cpp).
    engine::Routine claimCode(std::string code, std::int64_t amount, Outcome& outcome);
    // Finishes a claim left stored (a kill, a lost reply): pays it if it was not, deletes the
    // claimed file. `finished` is false while the server cannot be reached.
    engine::Routine finishClaim(bool& finished);
    engine::Routine finishClaimAtStart();
    void forgetClaim();
    // Sends a request to the support server; `awaitResult` then polls it once a frame. (Requests
    // are built outside the routines: a temporary alive across a wait is not safe with GCC 12.)
    // `moreFollow`: the next request comes at once, on the same session.
    void submit(engine::FtpOperation operation, const std::string& path, std::string bytes = {},
                bool moreFollow = false);
    void submitRename(const std::string& from, const std::string& to);
    engine::Routine awaitResult(engine::FtpResult& out);
    engine::Routine uploadAll(Outcome& outcome);
    bool payReward();
    // Adds the claimed code's amount and marks the claim paid, in one save.
    Outcome payClaim(std::int64_t amount);
    void moveCamera(menu::Panel panel);
    void showStatus(engine::ObjectRef& status, Outcome outcome);
    void hideStatus(engine::ObjectRef& status);
    void showIcon(std::string_view sprite);
    void cleanUp();

    engine::Ftp* ftp_ = nullptr;
    engine::FtpTicket ticket_;
    bool busy_ = false;
    bool checkLocked_ = false;
};

}  // namespace zorvik

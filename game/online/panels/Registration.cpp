// The registration panel: whether this device may still claim a name, whether the typed name is
// free and allowed, and the claim itself. The server's own rules have the last word.
#include "engine/core/Log.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/languages/ElementText.hpp"
#include "game/online/LadowanieDanychZBazyDanych.hpp"
#include "game/online/OnlineNames.hpp"
#include "game/online/ReplyText.hpp"
#include "game/online/ScoreRequest.hpp"
#include "game/shared/StatusIcons.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

using Kind = ScoreOutcome::Kind;

namespace {

void clearText(const engine::ObjectRef& element) {
    if (engine::GameObject* o = element.get()) setElementText(*o, "");
}

}  // namespace

void LadowanieDanychZBazyDanych::SprawdzMozliwoscZarejestrowania() { startRoutine(SprawdzMozliwoscRejestracji()); }

void LadowanieDanychZBazyDanych::SprawdzPoprawnoscWpisaniaNazwy() {
    // A request made while a check runs is dropped, not queued.
    if (!zajete) startRoutine(SprawdzCzyDobrzeWpisane());
}

void LadowanieDanychZBazyDanych::ZarejestrujUzytkownika() {
    enableRegistration(false, false);
    startRoutine(RejestracjaUzytkownika());
}

void LadowanieDanychZBazyDanych::DeinteraktywujPrzyciskiRejestracji() {
    enableRegistration(false, false);
    // Goes together with the text: once both are empty, nameEdited sees no difference and returns
    // early.
    checkedName_.clear();
    if (engine::GameObject* o = PoleNazwaU.get())
        if (auto* field = o->getComponent<engine::UiInputField>()) field->text.clear();
}

bool LadowanieDanychZBazyDanych::showRegistrationFailure(const ScoreOutcome& outcome) {
    // A true result means the row and icon are already set, so callers only have to release their
    // own flags and leave.
    if (outcome.kind != Kind::TimedOut && outcome.kind != Kind::TransportError) return false;
    showRow(RejestracjaInfoText, outcome.kind == Kind::TimedOut ? online::kRowTimedOut : online::kRowNoInternet);
    showIcon(icons::kFailed);
    return true;
}

engine::Routine LadowanieDanychZBazyDanych::SprawdzMozliwoscRejestracji() {
    showIcon(icons::kWaiting);
    showRow(RejestracjaInfoText, online::kRowChecking);
    // Both controls stay off during the question, and only the empty reply below turns the name
    // field on again.
    enableRegistration(false, false);
    const std::vector<engine::FormField> form = formOf(scores::kRegisteredNameScript, {engine().services().deviceId()});
    ScoreOutcome outcome;
    co_await exchange(engine().services().http(), buildSettings(), scores::kRegisteredNameScript, form, outcome);
    if (showRegistrationFailure(outcome)) co_return;
    // The reply is read three ways: empty for no name, kServerFailed for an error, and anything
    // else as the name this device already has.
    if (outcome.text.empty()) {
        // No name on this device yet: the player may type one.
        enableRegistration(true, false);
        // The register button is still off here; a passed name check turns it on.
        clearText(RejestracjaInfoText);
    } else if (outcome.text == scores::kServerFailed) {
        showRow(RejestracjaInfoText, online::kRowDownloadError);
        showIcon(icons::kFailed);
    } else {
        clearText(RejestracjaInfoText);
        showRow(RejestracjaInfoText, online::kRowAlreadyRegistered);
        showIcon(icons::kDone);
    }
}

engine::Routine LadowanieDanychZBazyDanych::SprawdzCzyDobrzeWpisane() {
    // Leaves before zajete is set, so there is nothing to release.
    if (blokadaSprPopr) co_return;
    // Must be reset on each way out after this point, or SprawdzPoprawnoscWpisaniaNazwy would
    // start no further check.
    zajete = true;
    showIcon(icons::kWaiting);
    showRow(RejestracjaInfoText, online::kRowChecking);
    // The earlier approval is withdrawn before the wait, so the button is off while the new answer
    // is pending.
    setRegisterButton(false);
    checkedName_.clear();
    // A copy, because the field can change during the wait; it is compared with the field again
    // below.
    const std::string name = typedName();
    const std::vector<engine::FormField> form = formOf(scores::kCheckNameScript, {name});
    ScoreOutcome outcome;
    co_await exchange(engine().services().http(), buildSettings(), scores::kCheckNameScript, form, outcome);
    if (showRegistrationFailure(outcome)) {
        zajete = false;
        co_return;
    }
    // The server is asked first, so a name that is both taken and too short is reported as taken.
    if (outcome.text.empty()) {
        // Free: now the game's own rules apply.
        if (replyLength(name) < scores::kShortestName) {
            // Counted in characters: "żó" is 2 here, although it takes 4 bytes.
            showRow(RejestracjaInfoText, online::kRowNameTooShort);
            showIcon(icons::kFailed);
        } else if (name.find_first_of(online::kForbiddenNameCharacters) != std::string::npos) {
            // In a score list a name such as "a;b" would be cut into two records.
            showRow(RejestracjaInfoText, online::kRowForbiddenCharacters);
            showIcon(icons::kFailed);
        } else if (typedName() != name) {
            // Edited while the check ran: the name in the field was never checked.
            showIcon(icons::kFailed);
            clearText(RejestracjaInfoText);
        } else {
            // Stored before the button goes on, since nameEdited compares the field with it to
            // decide whether the approval still holds.
            checkedName_ = name;
            setRegisterButton(true);
            showIcon(icons::kDone);
            clearText(RejestracjaInfoText);
        }
    } else if (outcome.text == scores::kServerFailed) {
        showRow(RejestracjaInfoText, online::kRowDownloadError);
        showIcon(icons::kFailed);
    } else {
        showIcon(icons::kFailed);
        showRow(RejestracjaInfoText, online::kRowNameTaken);
    }
    zajete = false;
}

engine::Routine LadowanieDanychZBazyDanych::RejestracjaUzytkownika() {
    // While this is set, a name check returns at once and leaves the waiting icon and row alone.
    blokadaSprPopr = true;
    showIcon(icons::kWaiting);
    showRow(RejestracjaInfoText, online::kRowChecking);
    // Has to come before the next call, which empties the field.
    const std::string name = typedName();
    DeinteraktywujPrzyciskiRejestracji();
    const BuildSettings& config = buildSettings();
    // No password: the device identifier stands for the player.
    const std::vector<engine::FormField> form =
        formOf(scores::kRegisterScript, {name, "", std::to_string(settings().getInt(kNajlepszyWynik)),
                                         engine().services().deviceId(), config.accessCode});
    ScoreOutcome outcome;
    co_await exchange(engine().services().http(), config, scores::kRegisterScript, form, outcome);
    // Trimmed so that a line break after the answer does not spoil the comparisons below. It is
    // copied because trimmed returns only a view.
    const std::string reply(trimmed(outcome.text));
    // Becomes true after a transport error, a success, a server failure or an overlong reply; it
    // stays false after a time-out, a taken name or a refusal in the server's own words.
    bool again = false;
    if (showRegistrationFailure(outcome)) {
        // A lost connection may be tried again at once; a time-out waits for the next visit.
        if (outcome.kind == Kind::TransportError) {
            // Only the field comes back: its text and checkedName_ were cleared above, so a name
            // must be typed and checked again before the button works.
            enableRegistration(true, false);
            again = true;
        }
    } else {
        engine::Log::info("WprowadzDaneDoRejestracji: " + replySummary(reply));
        if (reply == scores::kRegistered) {
            // Set at once, so a ranking loaded before the name is read back can already find the
            // own rank.
            tn = name;
            showRow(RejestracjaInfoText, online::kRowRegistered);
            showIcon(icons::kDone);
            again = true;
        } else if (replyLength(reply) > scores::kRegistrationReplyLimit || reply == scores::kServerFailed) {
            showRow(RejestracjaInfoText, online::kRowDownloadError);
            showIcon(icons::kFailed);
            // The name read that follows shows what the server holds for this device after an
            // unclear answer.
            again = true;
        } else if (reply == scores::kNameTaken) {
            showRow(RejestracjaInfoText, online::kRowNameTaken);
            showIcon(icons::kFailed);
        } else {
            // The server's own words, such as why it refused the name.
            showIcon(icons::kFailed);
            // Overlong replies were handled above, so this text is at most kRegistrationReplyLimit
            // characters.
            if (engine::GameObject* o = RejestracjaInfoText.get()) setElementText(*o, reply);
        }
    }
    // Reached from all branches, as none of them returns early; name checks work again from here.
    blokadaSprPopr = false;
    // The best score goes up under the new name, and the name is read back at once.
    if (again) runStartupRequests();
}

}  // namespace zorvik

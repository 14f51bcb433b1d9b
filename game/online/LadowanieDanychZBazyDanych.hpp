#pragma once
// The score server's client on the menu object "Funkcje+AktualnaWersja": at start it fetches the
// house-advert chance, uploads the best score and reads back the name registered for this
// device; on the message "Czas" it asks for the server's clock. Replies go back as messages by
// name to its own object. The leaderboard panels (best ten, registration, all players in pages)
// are driven by the same behaviour, through the messages of its table.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

struct ScoreOutcome;

class LadowanieDanychZBazyDanych : public engine::BehaviourOf<LadowanieDanychZBazyDanych> {
public:
    // Scene references of the leaderboard panels.
    engine::ObjectRef NajlepszeWynikiText;                 // text widget: the best-scores list
    engine::ObjectRef NajlepszeWynikiTextWszystkieWyniki;  // text widget: one page of all players
    engine::ObjectRef InfoText;                            // language text: best-scores status line
    engine::ObjectRef InfoTextWszystkieWyniki;             // language text: all-players status and title
    engine::ObjectRef RejestracjaPrzycisk;                 // button: register
    engine::ObjectRef RejestracjaInfoText;                 // language text and widget: registration status
    engine::ObjectRef IkonkaStanu;                         // sprite: registration status icon
    engine::ObjectRef PoleNazwaU;                          // input field: the name
    engine::ObjectRef PoleHasloU;                          // input field: a password nobody reads
    engine::ObjectRef twojaNazwaText;                      // language text: the name of this device
    engine::ObjectRef twojaPozycjaText;                    // language text and widget: own rank
    engine::ObjectRef infoNumerStrony;                     // text widget: page indicator
    engine::ObjectRef Content;                             // the scrolled content of the ranking

    // The records of the list loaded last, split at ";".
    std::vector<std::string> TopWynikow;
    // The name registered for this device as last read or registered; empty when none.
    std::string tn;
    int ileWszystkichWynikow = 0;
    int iloscStron = 0;
    int numerStrony = 0;
    bool zajete = false;          // a name check is running
    bool blokadaSprPopr = false;  // a registration is running

    // The panels' operations, each also a message by name of the same name.
    void ZaladujTOP();
    void SprawdzMozliwoscZarejestrowania();
    void SprawdzPoprawnoscWpisaniaNazwy();
    void ZarejestrujUzytkownika();
    void DeinteraktywujPrzyciskiRejestracji();
    void ZaladujWszystkieWyniki();
    void WczytajStroneRankingu(bool first);
    void WyczyscWszystkieWyniki();

    void start() override;
    const engine::MessageTable& messages() const override;

    // The requests that run without the player asking: the advert chance, and the score update
    // followed by the name read, side by side. Also run again after a registration attempt.
    void runStartupRequests();

    engine::Routine WezRozneInfo();
    engine::Routine Czas();
    engine::Routine AktualizujWynik();
    engine::Routine TOP();
    engine::Routine SprawdzMozliwoscRejestracji();
    engine::Routine SprawdzCzyDobrzeWpisane();
    engine::Routine RejestracjaUzytkownika();
    engine::Routine WszystkieWyniki();

    // What the best-ten and the all-players loads do with a reply that came (the latter in
    // slices of kRecordsPerFrame records a frame, so no frame stalls on a long list).
    void showBestTen(const std::string& reply);
    engine::Routine holdAllPlayers(std::string reply, std::uint64_t load);
    // Sends the own rank to twojaPozycjaText for every record named `tn` (0-based indices).
    void OdnajdzPozycjeWRankingu(const std::vector<std::size_t>& matches);

private:
    void startTimeRequest();
    void showRegisteredName(const std::string& reply);
    // The name field changed: a name checked before is no longer the one typed.
    void hookNameField();
    void nameEdited();
    void showRow(const engine::ObjectRef& element, int row);
    void showIcon(std::string_view sprite);
    // A time-out or transport error of a registration request: its row and the failure icon.
    // False, with nothing shown, when a reply came.
    bool showRegistrationFailure(const ScoreOutcome& outcome);
    void enableRegistration(bool nameField, bool button);
    void setRegisterButton(bool enabled);
    std::string typedName() const;

    // Loads are counted, so a reply of a load older than the newest of its list is dropped.
    std::uint64_t topLoads_ = 0;
    std::uint64_t allLoads_ = 0;
    // The name of the last check that found it free; the register button posts only that name.
    std::string checkedName_;
    bool fieldHooked_ = false;
};

// All-players records split a frame.
inline constexpr std::size_t kRecordsPerFrame = 20000;

// The best score as the score update sends it: 0 when it is above kBestScoreBound or not above 0.
int boundedBestScore(int stored);

}  // namespace zorvik

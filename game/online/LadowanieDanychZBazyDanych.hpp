#pragma once
// The score server's client on the menu object "Funkcje+AktualnaWersja": at start it fetches the
// house-advert chance, uploads the best score and reads back the name registered for this
// device; on the message "Czas" it asks for the server's clock. Replies go back as messages by
// name to its own object. The leaderboard panels are driven by the same behaviour.
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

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

    void start() override;
    const engine::MessageTable& messages() const override;

    // The requests that run without the player asking: the advert chance, and the score update
    // followed by the name read, side by side. Also run again after a registration attempt.
    void runStartupRequests();

    engine::Routine WezRozneInfo();
    engine::Routine Czas();
    engine::Routine AktualizujWynik();

private:
    void startCzas();
    void showRegisteredName(const std::string& reply);
};

// The best score as the score update sends it: 0 when it is above kBestScoreBound or not above 0.
int boundedBestScore(int stored);
inline constexpr int kBestScoreBound = 250000;

}  // namespace zorvik

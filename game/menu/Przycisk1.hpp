#pragma once
// The game-over scene "Koniec gry": the round's points and the best score, raised when beaten;
// back to the menu, and once, an offer to rate the game.
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class Przycisk1 : public engine::BehaviourOf<Przycisk1> {
public:
    engine::ObjectRef TwojWynik;                   // "your score" label
    engine::ObjectRef Pieniadze;                   // not used by any operation
    engine::ObjectRef NajlepszyWynikWyswietlenie;  // best-score label
    engine::ObjectRef O1, O2;                      // the two parts of the rating offer
    // Shown, with the best-score label in gold, when this round beat the best score.
    engine::ObjectRef NewBestMark;

    void start() override;
    const engine::MessageTable& messages() const override;

    void WrocDoMenu();
    void URL2ocenianieGry();
    engine::Routine ZNISZCZ();

private:
    void removeOffer();
    void markNewBest();
};

}  // namespace zorvik

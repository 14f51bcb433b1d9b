#pragma once
// A text element that shows one line of the older language file named by the stored text.
#include <string>

#include "engine/core/Behaviour.hpp"

namespace zorvik {

class LadowanieJezyka : public engine::BehaviourOf<LadowanieJezyka> {
public:
    // The line (1 to 19) this element shows.
    short Linia = 0;
    // Appended to the title line.
    std::string wersja;
    short i = 0;

    void start() override;
    void ZmienJezykMessage();
    void ZaladujJezykZPliku(std::string file);

    const engine::MessageTable& messages() const override;

private:
    engine::Routine StartSteps();
    engine::Routine changeLanguageSteps();
    std::string fileName() const;
};

}  // namespace zorvik

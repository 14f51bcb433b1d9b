#pragma once
// A translatable text element: shows one cell of the language table in the stored language.
#include <optional>
#include <string>

#include "engine/core/Behaviour.hpp"

namespace zorvik {

class ObslugaJezykow : public engine::BehaviourOf<ObslugaJezykow> {
public:
    // The row this element shows.
    int Element = 0;
    // Rows of the round's points and time captions; 0 or -1: this element announces no captions.
    int ElementPunkty = 0;
    int ElementCzas = 0;
    // The row just before the first object description.
    int NOKZSNP = 99;

    void start() override;

    // Shows the element's own row, followed by `tekst` when it is not empty.
    void ZmienJezykMessage(std::string tekst);
    // Shows row `numer`; the element's own row stays as it is.
    void UstawTextNaElement(int numer);
    // Shows the description of object `numer`, or the missing-description row.
    void WprowadzOpisPrzedmiotu(short numer);

    const engine::MessageTable& messages() const override;

private:
    // The cell in the stored language, or nothing (and an error in the log) outside the table.
    std::optional<std::string> cell(int row) const;
    void show(int row, const std::string& suffix = {});
};

}  // namespace zorvik

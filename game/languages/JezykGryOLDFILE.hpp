#pragma once
// Writes the three older language files into the data folder, and rewrites them on request.
#include <string>

#include "engine/core/Behaviour.hpp"

namespace zorvik {

class JezykGryOLDFILE : public engine::BehaviourOf<JezykGryOLDFILE> {
public:
    short Linia = 0;
    std::string wersja;
    short i = 0;

    void awake() override { i = 1; }

    void ZapiszJezyki();
    void ZapiszPlikJezykPolski(std::string file);
    void ZapiszPlikJezykAngielski(std::string file);
    void ZapiszPlikJezykNiemiecki(std::string file);
    // The repair offered by the last line: delete the three files, then write them anew.
    void WywZresPliZJez();

private:
    engine::Routine ZresetujPlikiZJezykiem();
    void writeLanguage(int index, const std::string& file);
};

}  // namespace zorvik

#pragma once
// A buried object: it lies at a random place of the field and signals when the detector head
// passes over it; once detected the shovel can dig it out (the round controller does that).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"

namespace engine {
class AudioSource;
}

namespace zorvik {

class ObslugaPrzedmiotow : public engine::BehaviourOf<ObslugaPrzedmiotow> {
public:
    std::int32_t WartoscPrzedmiotu = 0;  // points; only its low 16 bits count, signed
    bool Wykryte = false;                // the head has passed over it
    engine::AudioSource* A = nullptr;    // its own sound source, when detector sounds are on
    std::vector<std::string> Audio;      // the beep clip per detector number
    std::int32_t VID = 0;                // target number; readings are drawn around it

    ObslugaPrzedmiotow() = default;
    // A copy finds its own sound source when it starts.
    ObslugaPrzedmiotow(const ObslugaPrzedmiotow& other);

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace zorvik

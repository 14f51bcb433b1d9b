#pragma once
// The menu scene on the engine's fake devices: the store is written before the menu loads, and
// a recorder stands in for the score client on the controller's object: it takes the time
// requests, which the test answers.
#include <string>
#include <vector>

#include "game/menu/Przycisk2.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace menutest {

// Stands in for the score client on the controller's object: records the time requests.
class TimeRequests : public engine::BehaviourOf<TimeRequests> {
public:
    const engine::MessageTable& messages() const override;
    void Czas() { ++asked; }
    int asked = 0;
};

struct MenuWorld : roundtest::RoundWorld {
    // The menu's tests start from an empty store, without the round world's tutorial flag.
    explicit MenuWorld(roundtest::Sounds sounds = roundtest::Sounds::Silent) : RoundWorld(sounds) {
        platform.screen = {1280, 720};
        settings.deleteKey(zorvik::kPowitanie);
    }
    // Builds the menu before the first frame; the first frame then starts it. `Kept`: the menu
    // keeps its score client, offline here, instead of the recorder of time requests.
    enum class ScoreClient { StandIn, Kept };
    void loadMenu(ScoreClient scores = ScoreClient::StandIn);
    zorvik::Przycisk2& menu();
    engine::GameObject& controller() { return object("Funkcje+AktualnaWersja"); }
    float cameraY();
    engine::Vector3 camera();
    // Real input: a tap at the object's point of the screen.
    void tapObject(const std::string& name);
    bool interactable(const std::string& name);
    void send(const std::string& message, engine::MessageArg arg = {});
    TimeRequests* timeRequests = nullptr;
};

}  // namespace menutest

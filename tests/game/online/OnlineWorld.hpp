#pragma once
// The score server's client in a small scene of its own, on the real HTTP service: the menu
// object "Funkcje+AktualnaWersja" with the client and a recorder of the replies it sends there,
// and the name label "twojaNazwaText" with a recorder of what it was asked to show.
#include <string>
#include <vector>

#include "app/script/FramePacer.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/services/CurlHttp.hpp"
#include "game/online/LadowanieDanychZBazyDanych.hpp"
#include "tests/support/TestWorld.hpp"

namespace onlinetest {

// A message by name as it arrived, with the frame it arrived in.
struct Received {
    std::string name;
    engine::MessageArg arg;
    std::uint64_t frame;
};

// Stands in for the menu controller and the label's language element: records messages.
class Recorder : public engine::BehaviourOf<Recorder> {
public:
    const engine::MessageTable& messages() const override;
    std::vector<Received> received;
    // The arguments of every message of that name, in order.
    std::vector<engine::MessageArg> of(const std::string& name) const;

private:
    void chance(int n) { keep("UstawSzanseNaMojaReklame", n); }
    void time(int seconds) { keep("WczytajCzas", seconds); }
    void timeFailed(bool timedOut) { keep("BladWczytywaniaCzasu", timedOut); }
    void row(int n) { keep("UstawTextNaElement", n); }
    void label(std::string text) { keep("ZmienJezykMessage", std::move(text)); }
    void keep(std::string name, engine::MessageArg arg);
};

struct OnlineWorld {
    // The client talks to `base` (ending in "/") with the local suffix and access code. Without
    // the client, the scene has its two objects and recorders only.
    enum class Client { Present, Absent };
    explicit OnlineWorld(const std::string& base, Client client = Client::Present, engine::HttpOptions http = {});
    ~OnlineWorld();

    // Frames until `done` holds (at most `limit`); paced, a frame lasts at least its dt of wall
    // time while a request is pending, as in a headless run. False when it never held.
    template <class F>
    bool framesUntil(F done, int limit = 2000, bool paced = true) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame(paced);
        }
        return done();
    }
    void frames(int n, bool paced = true) {
        for (int i = 0; i < n; ++i) frame(paced);
    }
    void frame(bool paced);

    engine::GameObject& menu() { return *world.scene().find("Funkcje+AktualnaWersja"); }
    zorvik::LadowanieDanychZBazyDanych& client() { return *menu().getComponent<zorvik::LadowanieDanychZBazyDanych>(); }
    Recorder& menuRecorder() { return *menu().getComponent<Recorder>(); }
    Recorder& nameLabel() { return *world.scene().find("twojaNazwaText")->getComponent<Recorder>(); }
    std::string nameLabelText();

    engine::CurlHttp http;
    enginetest::TestWorld world;
    zorvik::app::FramePacer pacer;
};

// Whether a line of that level holds `part`.
bool logged(const engine::Log::Capture& log, engine::LogLevel level, std::string_view part);

// The address path of a script under the local suffix: "/OdczytajDaneDoRejestracji<suffix>.php".
std::string protectedPath(const std::string& baseName);

}  // namespace onlinetest

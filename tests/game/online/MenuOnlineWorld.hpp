#pragma once
// The menu scene "Menu Startowe" on the real HTTP service, pointed at a score server: the
// leaderboard panels as a player meets them, with the typing and presses of the real input path.
#include <string>

#include "app/script/FramePacer.hpp"
#include "engine/platform/services/CurlHttp.hpp"
#include "game/online/LadowanieDanychZBazyDanych.hpp"
#include "tests/support/TestWorld.hpp"

namespace onlinetest {

struct MenuOnlineWorld {
    // `device`: the device identifier this phone sends.
    explicit MenuOnlineWorld(const std::string& base, const std::string& device = "test-device");
    ~MenuOnlineWorld();

    // Paced frames keep the clock to the wall clock while a request is pending, as a headless
    // run does; unpaced ones let a silent server's budget run out in a moment.
    void frame(bool paced = true);
    void frames(int n, bool paced = true) {
        for (int i = 0; i < n; ++i) frame(paced);
    }
    template <class F>
    bool framesUntil(F done, int limit = 3000, bool paced = true) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame(paced);
        }
        return done();
    }
    // Frames until nothing is pending and what came has been acted on.
    void settle(bool paced = true);

    engine::GameObject& object(const std::string& name);
    zorvik::LadowanieDanychZBazyDanych& client();
    // A message by name to the menu object, as a control or a script sends it.
    void send(const std::string& message, engine::MessageArg arg = {});
    // The text an object shows, and a row of the language table in the language stored.
    std::string text(const std::string& name);
    std::string row(int n);
    // The registration panel's icon and the state of its two controls.
    bool iconIs(const std::string& sprite);
    bool nameFieldOn();
    bool registerButtonOn();
    // Presses the name field (the keyboard's press), types into it and, with `enter`, ends the edit.
    void type(const std::string& text, bool enter = true);
    void backspace();
    // Presses the register button as a click does, when it takes clicks.
    void pressRegister();

    engine::CurlHttp http;
    enginetest::FakePlatform platform;
    engine::StoredSettings settings{platform.fileSystem, "settings.json"};
    engine::Resources resources{platform.render, platform.audio, "assets"};
    engine::Engine engine{platform, settings, resources};
    zorvik::app::FramePacer pacer;
};

}  // namespace onlinetest

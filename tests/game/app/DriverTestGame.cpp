/*
 * Builds the scene "Test", whose behaviours turn callbacks, touches, keys and messages into stored
 * settings, so that what a run did can be read back from the store. testGame() only hands over a
 * registration function; buildWorld and then buildWidgets fill the scene when its builder is
 * called. Many entries hold frame numbers rather than flags, so a script can check when something
 * happened and not just that it did.
 */
#include "tests/game/app/DriverTestGame.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "engine/render/ui/UiText.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/settings/StoredSettings.hpp"

namespace drivertest {
namespace {

using namespace engine;

int frame() { return int(Time::frameCount()); }

struct Recorder : BehaviourOf<Recorder> {
    // Copies "early" once, in awake, so "sawEarly" shows whether the value was in the store before
    // the object woke; a later change to "early" leaves it as it was.
    void awake() override { settings().setString("sawEarly", settings().getString("early")); }
    void start() override { settings().setInt("startFrame", frame()); }
    void update() override {
        settings().setInt("lastFrame", frame());
        for (const Touch& t : input().touches()) {
            if (t.phase == TouchPhase::Began) settings().setInt("began", frame());
            if (t.phase == TouchPhase::Ended) settings().setInt("ended", frame());
            // Written for each touch in any phase, so with several fingers down the last one in
            // the list wins. The cast drops the fraction: 250.5 is stored as 250.
            settings().setInt("touchX", int(t.position.x));
        }
        if (input().backKeyDown()) settings().setInt("back", frame());
    }
    void onAppPause(bool paused) override { settings().setString("paused", paused ? "T" : "N"); }
    void onAppQuit() override { settings().setString("quit", "T"); }

    void Echo(std::string text) {
        settings().setString("echo", text);
        // Logged as well as stored, so that `expect log` has a line to find too.
        Log::info("Echo " + text);
    }
    void EchoInt(int n) { settings().setInt("echoInt", n); }
    // std::to_string writes six decimals, so 2.5 is stored as "2.500000".
    void EchoFloat(float f) { settings().setString("echoFloat", std::to_string(f)); }
    // Each part is cut towards zero: (1.5, -2, 0) is stored as "1,-2,0".
    void EchoVec(Vector3 v) {
        settings().setString("echoVec", std::to_string(int(v.x)) + "," + std::to_string(int(v.y)) + "," +
                                            std::to_string(int(v.z)));
    }
    const MessageTable& messages() const override {
        // Built on the first call and shared by every Recorder, which works because it holds
        // member functions and no object.
        static const MessageTable table = MessageTable{}
                                              .on("Echo", &Recorder::Echo)
                                              .on("EchoInt", &Recorder::EchoInt)
                                              .on("EchoFloat", &Recorder::EchoFloat)
                                              .on("EchoVec", &Recorder::EchoVec);
        return table;
    }
};

struct PadRecorder : BehaviourOf<PadRecorder> {
    void onPressDown() override { settings().setInt("downFrame", frame()); }
    void onPressUp() override { settings().setInt("upFrame", frame()); }
};

void buildWorld(Scene& s) {
    GameObject& camera = s.createObject("Camera");
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<Camera>().size = 5;
    s.createObject("Recorder").addComponent<Recorder>();
    GameObject& pad = s.createObject("Pad");
    // At 80 pixels a unit this is x = 200 + 2 * 80 = 360 and y = 400 - 1 * 80 = 320: pixel y grows
    // upwards, as world y does.
    pad.transform().setPosition({2, -1, 0});
    pad.addComponent<BoxCollider>();
    pad.addComponent<PadRecorder>();
    GameObject& sign = s.createObject("Sign");
    sign.transform().setPosition({0, 3, -9.1f});
    sign.addComponent<TextMesh>().text = "Witaj";
    s.createObject("Hidden").setActive(false);
    // Right of the view, which ends at x = 2.5 on the tests' 400 x 800 screen.
    s.createObject("Beyond").transform().setPosition({4, 0, 0});
}

void buildWidgets(Scene& s) {
    GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& start = s.createObject("Start", &canvas);
    start.transform().setLocalPosition({100, 700, 0});
    auto& image = start.addComponent<UiImage>();
    image.width = 120;
    image.height = 60;
    auto& button = start.addComponent<UiButton>();
    button.width = 120;
    button.height = 60;
    // The callbacks run after this function has returned, so they copy a pointer to the store;
    // capturing the local by reference would leave it dangling. The store has to outlive the
    // widgets.
    StoredSettings* settings = &s.engine().settings();
    button.onClick = [settings] { settings->setInt("clicks", settings->getInt("clicks") + 1); };
    GameObject& name = s.createObject("Name", &canvas);
    name.transform().setLocalPosition({200, 600, 0});
    auto& field = name.addComponent<UiInputField>();
    field.width = 200;
    field.height = 40;
    field.onEndEdit = [settings](const std::string& text) { settings->setString("name", text); };
    GameObject& label = s.createObject("Label", &canvas);
    label.transform().setLocalPosition({200, 50, 0});
    label.addComponent<UiText>().text = "Punkty: 0";
}

}  // namespace

zorvik::app::GameDefinition testGame() {
    zorvik::app::GameDefinition game;
    game.registerScenes = [](Engine& engine) {
        engine.registerScene("Test", [](Scene& s) {
            buildWorld(s);
            buildWidgets(s);
        });
    };
    // The same text as the name registered above; change both together.
    game.firstScene = "Test";
    return game;
}

}  // namespace drivertest

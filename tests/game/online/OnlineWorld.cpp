/*
 * Sets up a two-object scene whose score client can talk over real HTTP to a given address, and
 * records the listed messages that reach those objects. The constructor hands the HTTP service to
 * the fake platform and swaps the build settings, which live outside the world, so the destructor
 * puts the defaults back. Each frame steps the engine, and a recorder stamps what arrives with the
 * current frame count.
 */
#include "tests/game/online/OnlineWorld.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/languages/ElementText.hpp"

namespace onlinetest {
namespace {

constexpr double kFrameSeconds = 0.1;

engine::SceneBuilder sceneWith(OnlineWorld::Client client) {
    // The choice is captured by value, because the builder can run after this function has
    // returned.
    return [client](engine::Scene& s) {
        engine::GameObject& label = s.createObject("twojaNazwaText");
        zorvik::addElementText(label, "");
        label.addComponent<Recorder>();
        engine::GameObject& menu = s.createObject("Funkcje+AktualnaWersja");
        if (client == OnlineWorld::Client::Present)
            menu.addComponent<zorvik::LadowanieDanychZBazyDanych>().twojaNazwaText = label;
        // Added with or without the client, so menuRecorder() has one to return in both kinds of
        // world.
        menu.addComponent<Recorder>();
    };
}

zorvik::BuildSettings pointedAt(const std::string& base) {
    zorvik::BuildSettings settings = zorvik::defaultBuildSettings();
    settings.scoreServerAddress = base;
    return settings;
}

}  // namespace

// Only the names listed here reach keep(), so of() returns an empty list for any other name.
const engine::MessageTable& Recorder::messages() const {
    static const engine::MessageTable table = engine::MessageTable{}
        .on("UstawSzanseNaMojaReklame", &Recorder::chance)
        .on("WczytajCzas", &Recorder::time)
        .on("BladWczytywaniaCzasu", &Recorder::timeFailed)
        .on("UstawTextNaElement", &Recorder::row)
        .on("ZmienJezykMessage", &Recorder::label);
    return table;
}

void Recorder::keep(std::string name, engine::MessageArg arg) {
    received.push_back({std::move(name), std::move(arg), engine::Time::frameCount()});
}

std::vector<engine::MessageArg> Recorder::of(const std::string& name) const {
    std::vector<engine::MessageArg> args;
    for (const Received& r : received)
        if (r.name == name) args.push_back(r.arg);
    return args;
}

// The address, frame length and network are set once the world is built, and must be in place
// before the first frame() steps the engine.
OnlineWorld::OnlineWorld(const std::string& base, Client client, engine::HttpOptions options)
    : http(std::move(options)),
      world(sceneWith(client)), pacer(kFrameSeconds, [this] { return http.pending(); }) {
    zorvik::useBuildSettings(pointedAt(base));
    world.platform.dt = kFrameSeconds;
    world.platform.servicesImpl.network = &http;
}

OnlineWorld::~OnlineWorld() { zorvik::useBuildSettings(zorvik::defaultBuildSettings()); }

void OnlineWorld::frame(bool paced) {
    if (paced) pacer.beforeFrame();
    world.engine.step();
}

std::string OnlineWorld::nameLabelText() { return zorvik::elementText(*world.scene().find("twojaNazwaText")); }

bool logged(const engine::Log::Capture& log, engine::LogLevel level, std::string_view part) {
    for (const engine::LogLine& line : log.lines())
        if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
}

std::string protectedPath(const std::string& baseName) {
    return "/" + baseName + zorvik::defaultBuildSettings().scriptSuffix + ".php";
}

}  // namespace onlinetest

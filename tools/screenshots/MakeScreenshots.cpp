// Makes the screenshots that show the game as a player sees it: every panel of the menu in every
// language column, a round (the detector, a find's reading, a dug find on show, the
// inventory screen, the exit question, the end of the round) and the game-over scene.
// Run: zorvik-screenshots OUTPUT_DIR [WxH]
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/GameHost.hpp"
#include "app/script/ScreenPoint.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/platform/services/PosixFileSystem.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/menu/MenuPanelTable.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/round/Wykopywanie.hpp"
#include "game/scenes/Scenes.hpp"

namespace {

namespace fs = std::filesystem;

// One headless game for the whole run, with helpers that act as a player would: they put fingers
// on the screen, let frames pass and take pictures. Time moves only when a helper steps the
// engine.
class Session {
public:
    Session(const fs::path& data, engine::ScreenSize screen)
        : files_(data.string()),
          settings_(files_, "settings.json"),
          platform_(files_, engine::HeadlessOptions{screen, 1.0 / 60, {"Polish", "screenshots", std::nullopt}}),
          host_(platform_, settings_, game_, ZORVIK_ASSET_DIR) {}

    engine::Engine& engine() { return host_.engine(); }
    engine::StoredSettings& settings() { return settings_; }
    // Looks the name up in the scene that is loaded now and throws when it is absent, so that a
    // renamed object ends the run with a message and status 1 through the catch in main.
    engine::GameObject& object(const std::string& name) {
        engine::GameObject* o = engine().scene().find(name);
        if (!o) throw std::runtime_error("no object \"" + name + "\" in " + engine().scene().name());
        return *o;
    }
    // Call it only while the loaded scene holds a "Lopata" with this component, as the round does;
    // in a scene without that object the lookup throws.
    zorvik::Wykopywanie& round() { return *object("Lopata").getComponent<zorvik::Wykopywanie>(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().step();
    }
    // Sixty frames make a second because the platform is set to steps of 1/60. Adding 0.5 rounds
    // to the nearest frame, so a product that lands a hair under a whole number loses none: 1.5
    // seconds give 90 frames.
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
    // Frames run between the press and the release so that the game sees them apart, and one more
    // runs after the release so that it is handled before the caller goes on.
    void tapAt(engine::Vector2 p, int heldFrames = 1) {
        platform_.pointerDown(0, p.x, p.y);
        frames(heldFrames);
        platform_.pointerUp(0, p.x, p.y);
        frames(1);
    }
    // The shovel stands a little right of and above the finger that holds it.
    engine::Vector2 fingerForShovelAt(engine::Vector2 p) const {
        // The inverse of the shovel's offset, in whole pixels because the divisions are between
        // integers. At 1280x720 the offset is 42 and 90, so a shovel wanted at (640, 360) needs
        // the finger at (598, 270).
        engine::ScreenSize size = platform_.screenSize();
        return {p.x - float(size.width / 30), p.y - float(size.height / 8)};
    }
    engine::Vector2 screenPointOf(const std::string& name) {
        return std::get<engine::Vector2>(zorvik::app::screenPoint(object(name), platform_.screenSize()));
    }
    engine::Vector2 centre() const {
        engine::ScreenSize size = platform_.screenSize();
        return {size.width / 2.0f, size.height / 2.0f};
    }
    // Steps no frame itself, so a caller that has changed something must run at least one before
    // the shot. The path is printed only after the capture succeeds.
    void shot(const fs::path& file) {
        if (!platform_.renderDevice().capturePng(file.string())) throw std::runtime_error("no capture");
        std::cout << file.string() << "\n";
    }

private:
    // Members are built in the order they stand here, and each one takes those above it: the
    // settings and the platform need the files, and the host needs the platform, the settings and
    // the game. Keep the host last.
    zorvik::app::GameDefinition game_{zorvik::registerScenes, std::string(zorvik::kFirstScene), {}, {}};
    engine::PosixFileSystem files_;
    engine::StoredSettings settings_;
    engine::HeadlessPlatform platform_;
    zorvik::app::GameHost host_;
};

// Puts the detector so that its head lies over a buried find, and waits for the beep.
void standOver(Session& s, const std::string& find) {
    engine::Vector3 target = s.object(find).transform().position();
    engine::GameObject& detector = s.object("Zorvik STEROWANIE");
    engine::Vector3 head = s.object("Zorvik").transform().position();
    // Only the detector is moved, so the head's distance from it has to be taken off the target.
    // With the detector at (10, 4), its head at (12, 7) and a find at (50, 60), the detector goes
    // to (48, 57).
    engine::Vector3 offset = head - detector.transform().position();
    detector.transform().setPosition({target.x - offset.x, target.y - offset.y, 0});
    s.frames(3);
}

void menuShots(Session& s, const fs::path& out) {
    struct Language {
        const char* name;
        int column;
    };
    for (Language language : {Language{"pl", 0}, Language{"en", 1}, Language{"de", 2}, Language{"ru", 3},
                               Language{"cs", 4}, Language{"tr", 5}, Language{"ja", 6}, Language{"pl-april", 7}}) {
        // The settings are written before the scene loads, so that the menu starts up with this
        // language and these values.
        s.settings().setInt("WybranyJezyk", language.column);
        s.settings().setString("Pieniadze", "12500");
        s.settings().setInt("NajlepszyWynik", 0);
        s.engine().loadScene("Menu Startowe");
        s.seconds(0.5);
        // The house advert waits hidden until a video asks for it.
        engine::GameObject* advert =
            s.object("Funkcje+AktualnaWersja").getComponent<zorvik::Przycisk2>()->MojaReklama.get();
        engine::GameObject& camera = s.object("Main Camera");
        int n = 0;
        // Every region of the tall menu scene, in the order a player meets them.
        for (const zorvik::menu::MenuPanel& panel : zorvik::menu::menuPanels()) {
            // Switched for each panel, so the advert shows in its own picture and is hidden again
            // for the next one.
            if (advert) advert->setActive(panel.panel == zorvik::menu::Panel::HouseAdvert);
            // Only x and y come from the table; the camera keeps its own depth.
            camera.transform().setPosition({panel.camera.x, panel.camera.y, camera.transform().position().z});
            s.frames(1);
            char file[96];
            // The counter starts again for each language, so the same panel has the same number in
            // all of them, such as menu-pl-01 and menu-en-01.
            std::snprintf(file, sizeof file, "menu-%s-%02d-%s.png", language.name, ++n, std::string(panel.name).c_str());
            s.shot(out / file);
        }
    }
}

// All seven pictures come from one round, so the steps depend on their order: the finds dug first
// are there for the inventory, and each screen opened is closed before the next step. The settings
// must be stored before the scene starts.
void roundShots(Session& s, const fs::path& out) {
    s.settings().setInt("CzasTrwania", 1);
    s.settings().setString("wczytaj", "N");
    s.settings().setString("Minimapka", "ON");
    s.settings().setInt("WybranyJezyk", 0);
    s.engine().startWith("POZIOM1");
    s.seconds(1);
    s.shot(out / "01-round.png");

    for (const char* find : {"Przedmiot4 (1)", "Przedmiot53 (1)", "Przedmiot76 (1)"}) {
        standOver(s, find);
        if (std::string(find) == "Przedmiot4 (1)") s.shot(out / "02-reading.png");
        // The shovel has to be in hand before the tap. The finger then stays down for 20 frames, a
        // third of a second, and the tap at the centre afterwards puts the find's picture away.
        s.round().PrzelaczLopate();
        s.tapAt(s.fingerForShovelAt(s.screenPointOf(find)), 20);
        s.seconds(2.5);
        if (std::string(find) == "Przedmiot4 (1)") s.shot(out / "03-dug-find.png");
        s.tapAt(s.centre());
        s.seconds(0.5);
    }
    // The same call opens the inventory and, after the shot, closes it; the exit question below
    // works in the same way.
    s.round().WYSWIETL();
    s.seconds(1.5);
    s.shot(out / "04-inventory.png");
    s.round().WYSWIETL();
    s.seconds(1);
    s.round().WyjdzDoMenuZapytanie();
    s.frames(2);
    s.shot(out / "05-exit-question.png");
    s.round().WyjdzDoMenuZapytanie();
    // The round was set to one minute, so 62 seconds outlast it however much of it the steps above
    // have used.
    s.seconds(62);
    s.shot(out / "06-end-of-round.png");
    s.round().ZakonczKoniecGry();
    s.seconds(1);
    s.shot(out / "07-game-over.png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zorvik-screenshots OUTPUT_DIR [WxH]\n";
        return 2;
    }
    engine::ScreenSize screen{1280, 720};
    // Both numbers must be read: "1280x" yields one and is refused with status 2.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &screen.width, &screen.height) != 2) {
        std::cerr << "zorvik-screenshots: the size is WxH, e.g. 1280x720\n";
        return 2;
    }
    fs::path out = argv[1];
    fs::create_directories(out);
    fs::path data = out / "data";
    // Settings left by an earlier run would change the pictures, so the data folder starts empty;
    // the pictures beside it stay until they are overwritten.
    fs::remove_all(data);
    fs::create_directories(data);
    engine::Log::setEcho(false);
    // A fixed seed, set before the game starts, keeps the engine's random choices the same from
    // run to run.
    engine::Random::seed(7);
    try {
        Session session(data, screen);
        session.engine().startWith("Menu Startowe");
        menuShots(session, out);
        roundShots(session, out);
    } catch (const std::exception& e) {
        std::cerr << "zorvik-screenshots: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

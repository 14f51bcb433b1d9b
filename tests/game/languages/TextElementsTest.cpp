// Text elements: the three messages, the scene-start captions, the relay, out-of-range requests.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "game/languages/ElementText.hpp"
#include "game/languages/ObslugaJezykow.hpp"
#include "game/languages/PrzetwornikPolecen.hpp"
#include "tests/support/TestWorld.hpp"

using namespace zorvik;
using enginetest::TestWorld;

namespace {

// Records the captions the round controller receives.
struct CaptionSink : engine::BehaviourOf<CaptionSink> {
    // The captions in order of arrival, each marked with the message that brought it, so swapped
    // messages show up as well as missing ones.
    std::vector<std::string> got;
    void One(std::string t) { got.push_back("1:" + t); }
    void Two(std::string t) { got.push_back("2:" + t); }
    const engine::MessageTable& messages() const override {
        // Static because it is returned by reference and must outlive the call. It is built once
        // and shared by all sinks.
        static const engine::MessageTable t =
            engine::MessageTable{}.on("UstawJezykMessage1", &CaptionSink::One).on("UstawJezykMessage2", &CaptionSink::Two);
        return t;
    }
};

// Makes an element whose first text equals no table row used here, so "scene text" still showing
// means nothing has written to it.
engine::GameObject& textElement(engine::Scene& s, const std::string& name, int row) {
    engine::GameObject& o = s.createObject(name);
    o.setTag("TEXT");
    addElementText(o, "scene text");
    o.addComponent<ObslugaJezykow>().Element = row;
    return o;
}

}  // namespace

TEST(TextElements, ShowTheirRowInTheStoredLanguageWithOrWithoutASuffix) {
    TestWorld world;
    engine::GameObject& e = textElement(world.scene(), "Start", 0);
    world.frames(1);
    EXPECT_EQ(elementText(e), "Start");  // no language stored: column 0
    world.settings.setInt("WybranyJezyk", 3);
    // The empty suffix leaves the row's text as it is. The stored language is used when the
    // message is handled, so the text follows the setting changed just before.
    world.scene().sendMessage(e, "ZmienJezykMessage", std::string());
    EXPECT_EQ(elementText(e), "Пуск");
    // The suffix brings its own space; nothing is put between it and the row's text.
    world.scene().sendMessage(e, "ZmienJezykMessage", std::string(" 5"));
    EXPECT_EQ(elementText(e), "Пуск 5");
}

TEST(TextElements, NumberedRowsAndDescriptions) {
    TestWorld world;
    engine::GameObject& e = textElement(world.scene(), "Opis", 0);
    world.frames(1);
    world.settings.setInt("WybranyJezyk", 1);
    struct Case {
        const char* message;
        int arg;
        const char* shown;
    };
    // A description number counts from 1 and is added to row 99: 1 is row 100 and 80 is row 179,
    // the last. Number 81 has no row and gives the error text instead of leaving the old one.
    const Case cases[] = {
        {"UstawTextNaElement", 18, "Language: English"},
        {"WprowadzOpisPrzedmiotu", 1, "1. Silver pendant (925) with onyx-like stone"},
        {"WprowadzOpisPrzedmiotu", 80, "80. Scrap metal ;)"},
        {"WprowadzOpisPrzedmiotu", 81, "Error - item description doesn't exist."},
    };
    for (const Case& c : cases) {
        world.scene().sendMessage(e, c.message, c.arg);
        EXPECT_EQ(elementText(e), c.shown) << c.message << " " << c.arg;
    }
    world.settings.setInt("WybranyJezyk", 2);
    // The number may come as a short as well as an int; both must reach the same handler.
    world.scene().sendMessage(e, "WprowadzOpisPrzedmiotu", short(2));
    EXPECT_EQ(elementText(e), "2. Buckle  (Currently descriptions only in english and polish)");
    // The element's own row is unchanged by a numbered row.
    world.scene().sendMessage(e, "ZmienJezykMessage", std::string());
    // Element is still 0, so the German row 0 comes back.
    EXPECT_EQ(elementText(e), "Start");
}

TEST(TextElements, ARowOrColumnOutsideTheTableIsLoggedAndTheTextKept) {
    TestWorld world;
    engine::GameObject& e = textElement(world.scene(), "E", 0);
    world.frames(1);
    // The log settings are static, so echo is turned on again at the end for the tests that
    // follow.
    engine::Log::setEcho(false);
    engine::Log::Capture log;
    // The table ends at row 179, so 180 is the first row past it.
    world.scene().sendMessage(e, "UstawTextNaElement", 180);
    EXPECT_EQ(elementText(e), "Start");
    world.scene().sendMessage(e, "UstawTextNaElement", -1);
    // Columns run from 0 to 7. The element's row 0 is valid here, so only the stored language is
    // out of range.
    world.settings.setInt("WybranyJezyk", 8);
    world.scene().sendMessage(e, "ZmienJezykMessage", std::string());
    EXPECT_EQ(elementText(e), "Start");
    // One line for each of the three refused requests.
    EXPECT_EQ(log.lines().size(), 3u);
    engine::Log::setEcho(true);
}

TEST(TextElements, OutsideTheMenuAnElementAnnouncesTheRoundCaptionsAndShowsItsRow) {
    // 10 is a real caption row. 0 and -1 both stand for an element that announces nothing.
    for (int points : {10, 0, -1}) {
        CaptionSink* sink = nullptr;
        engine::GameObject* label = nullptr;
        // The objects are made while the world builds its scene, and the pointers let the checks
        // reach them afterwards.
        TestWorld world([&](engine::Scene& s) {
            sink = &s.createObject("Lopata").addComponent<CaptionSink>();
            label = &s.createObject("Punkty");
            addElementText(*label, "");
            auto& t = label->addComponent<ObslugaJezykow>();
            t.Element = 10;
            t.ElementPunkty = points;
            t.ElementCzas = 11;
        });
        // Stored before the first frame, early enough for the captions and the label to come out
        // in English.
        world.settings.setInt("WybranyJezyk", 1);
        world.frames(1);
        // ElementCzas is 11 in each case, yet with ElementPunkty at 0 or -1 the time caption is
        // not sent either.
        if (points == 10) EXPECT_EQ(sink->got, (std::vector<std::string>{"1:Score:", "2:Time:"}));
        else EXPECT_TRUE(sink->got.empty()) << points;
        EXPECT_EQ(elementText(*label), "Score:");
    }
}

TEST(TextElements, InTheMenuSceneAnElementKeepsItsSceneTextUntilTheRelayReachesIt) {
    TestWorld world;
    engine::GameObject* shown = nullptr;
    engine::GameObject* hidden = nullptr;
    engine::GameObject* relay = nullptr;
    world.engine.registerScene("Menu Startowe", [&](engine::Scene& s) {
        shown = &textElement(s, "Shown", 0);
        engine::GameObject& panel = s.createObject("Panel");
        hidden = &textElement(s, "Hidden", 1);
        hidden->transform().setParent(&panel.transform());
        // Only the parent is switched off. The hidden element keeps its own active state and is
        // inactive through the panel.
        panel.setActive(false);
        relay = &s.createObject("Funkcje+AktualnaWersja");
        relay->addComponent<PrzetwornikPolecen>();
    });
    world.engine.loadScene("Menu Startowe");
    world.frames(2);
    // Outside the menu an element shows its row by itself in the first frame. Here two frames pass
    // and the scene text stays.
    EXPECT_EQ(elementText(*shown), "scene text");
    world.settings.setInt("WybranyJezyk", 1);
    // Takes no argument, and the element reached shows its row with no suffix.
    world.scene().sendMessage(*relay, "WyslijZmienJezykMessage");
    EXPECT_EQ(elementText(*shown), "Start");
    EXPECT_EQ(elementText(*hidden), "scene text");  // hidden during the relay: keeps its text
}

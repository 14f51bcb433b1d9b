// The all-players pages in the menu scene: 500 records a page with global ranks, the indicator,
// the turn that wraps to the first page and scrolls to the top, the own rank, and pages that never
// reach past the records in hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/RoutineScheduler.hpp"
#include "game/languages/ElementText.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/online/LadowanieDanychZBazyDanych.hpp"
#include "game/storage/StoredKeys.hpp"
#include "tests/game/round/RoundWorld.hpp"

namespace {

using roundtest::RoundWorld;

std::string ranking(int players) {
    std::string reply;
    for (int i = 1; i <= players; ++i)
        reply += "NazwaUzytkownika:gracz" + std::to_string(i) + "|NajlepszyWynik:" + std::to_string(5000 - i) + ";";
    return reply;
}

std::size_t lineCount(const std::string& text) { return std::size_t(std::count(text.begin(), text.end(), '\n')); }

struct RankingPages : ::testing::Test {
    RankingPages() {
        w.load("Menu Startowe");
        w.frames(2);
    }
    zorvik::LadowanieDanychZBazyDanych& client() {
        return *w.object("Funkcje+AktualnaWersja").getComponent<zorvik::LadowanieDanychZBazyDanych>();
    }
    // The all-players reply as it comes from the server, handled in full.
    void hold(const std::string& reply) {
        w.engine.routines().start(client(), client().holdAllPlayers(reply, 0));
        w.frames(2);
    }
    void nextPage() {
        w.scene().sendMessage(w.object("Funkcje+AktualnaWersja"), "WczytajStroneRankingu", false);
    }
    std::string list() { return zorvik::elementText(w.object("NajlepszeWynikiTextWszystkieWyniki")); }
    std::string indicator() { return zorvik::elementText(w.object("infoNumerStrony")); }
    std::string row(int n) {
        return std::string(*zorvik::languageCell(w.settings.getInt(zorvik::kWybranyJezyk), n));
    }

    RoundWorld w;
};

struct Page {
    std::string indicator;
    std::string first;  // its first line
    std::size_t lines;
};

TEST_F(RankingPages, A1001RecordListMakesThreePagesThatWrapToTheFirst) {
    client().tn = "gracz777";
    hold(ranking(1001));
    EXPECT_EQ(client().ileWszystkichWynikow, 1001);
    EXPECT_EQ(client().iloscStron, 3);
    EXPECT_EQ(zorvik::elementText(w.object("twojaPozycjaText")), row(94) + " 777");
    const std::vector<Page> pages = {{"1/3", "1. gracz1: 4999", 500},
                                     {"2/3", "501. gracz501: 4499", 500},
                                     {"3/3", "1001. gracz1001: 3999", 1},
                                     {"1/3", "1. gracz1: 4999", 500}};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            w.object("Content").transform().setLocalPosition({0, 7, 0});
            nextPage();
        }
        EXPECT_EQ(indicator(), pages[i].indicator) << i;
        EXPECT_EQ(list().substr(0, list().find('\n')), pages[i].first) << i;
        EXPECT_EQ(lineCount(list()), pages[i].lines) << i;
        // Scrolled back to the top.
        EXPECT_EQ(w.object("Content").transform().localPosition().y, 0) << i;
        EXPECT_EQ(zorvik::elementText(w.object("InfoTextWszystkieWyniki")), row(92)) << i;
    }
}

TEST_F(RankingPages, APageTurnAfterTheBestTenOrAClearingStaysWithinTheRecordsHeld) {
    hold(ranking(1001));
    nextPage();  // the second page: the next turn would show the third
    client().showBestTen(ranking(10));
    nextPage();
    EXPECT_EQ(indicator(), "3/3");
    EXPECT_EQ(list(), "");
    // Back on the first page, only the records in hand are listed.
    nextPage();
    EXPECT_EQ(lineCount(list()), 10u);
    EXPECT_EQ(list().substr(0, list().find('\n')), "1. gracz1: 4999");

    client().WyczyscWszystkieWyniki();
    EXPECT_EQ(list(), "...");
    EXPECT_EQ(client().TopWynikow.size(), 11u);
    nextPage();
    nextPage();
    EXPECT_LE(lineCount(list()), 10u);
}

TEST_F(RankingPages, NoOwnRankWithoutANameAndTheOldOneKeptWhenTheNameIsMissing) {
    zorvik::setElementText(w.object("twojaPozycjaText"), "before");
    client().tn = "";
    hold(ranking(3));
    EXPECT_EQ(zorvik::elementText(w.object("twojaPozycjaText")), "");
    zorvik::setElementText(w.object("twojaPozycjaText"), "before");
    client().tn = "nobody";
    hold(ranking(3));
    EXPECT_EQ(zorvik::elementText(w.object("twojaPozycjaText")), "before");
    EXPECT_EQ(indicator(), "1/1");
}

TEST_F(RankingPages, AListLongerThanASliceIsHeldWholeOverSeveralFrames) {
    client().tn = "gracz45000";
    const std::string reply = ranking(45001);
    w.engine.routines().start(client(), client().holdAllPlayers(reply, 0));
    // Not all in the first frame.
    EXPECT_EQ(client().ileWszystkichWynikow, 0);
    w.frames(5);
    EXPECT_EQ(client().ileWszystkichWynikow, 45001);
    EXPECT_EQ(client().iloscStron, 91);
    EXPECT_EQ(zorvik::elementText(w.object("twojaPozycjaText")), row(94) + " 45000");
    EXPECT_EQ(indicator(), "1/91");
}

}  // namespace

namespace {

TEST_F(RankingPages, ADragOverTheListScrollsItBetweenItsTopAndItsLastLine) {
    w.scene().sendMessage(w.object("Funkcje+AktualnaWersja"), "OtworzZamknijStatystyki");
    w.scene().sendMessage(w.object("Funkcje+AktualnaWersja"), "OtworzZamknijWszystkieWyniki");
    hold(ranking(1001));
    auto contentY = [&] { return w.object("Content").transform().localPosition().y; };
    const engine::Vector2 start = w.screenPoint(w.object("NajlepszeWynikiTextWszystkieWyniki").transform().position());
    auto drag = [&](float pixels) {
        w.platform.down(0, start.x, start.y);
        w.frames(1);
        w.platform.move(0, start.x, start.y + pixels);
        w.frames(1);
        w.platform.up(0, start.x, start.y + pixels);
        w.frames(1);
    };
    // Up by a fifth of the screen: the content follows the finger, a fifth of the view's 10 units.
    drag(144);
    EXPECT_NEAR(contentY(), 2.0f, 0.05f);
    // Down past the top: it stops there.
    drag(-400);
    EXPECT_FLOAT_EQ(contentY(), 0);
    // Far up: it stops where the page's last line shows.
    for (int i = 0; i < 200; ++i) drag(700);
    const float last = contentY();
    EXPECT_GT(last, 100);
    drag(700);
    EXPECT_FLOAT_EQ(contentY(), last);
    // The next page starts at its top again.
    nextPage();
    EXPECT_FLOAT_EQ(contentY(), 0);
    // A drag beside the list moves nothing.
    w.platform.down(0, 5, 5);
    w.frames(1);
    w.platform.move(0, 5, 300);
    w.frames(1);
    w.platform.up(0, 5, 300);
    w.frames(1);
    EXPECT_FLOAT_EQ(contentY(), 0);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/effects/CanvasS.hpp"
#include "tests/support/TestWorld.hpp"

namespace zorvik {
namespace {

// Stands in for the language table: takes the notice's text in the current language.
class Texts : public engine::BehaviourOf<Texts> {
public:
    void ZmienJezykMessage(std::string extra) { asked.push_back(extra); }
    const engine::MessageTable& messages() const override {
        static const engine::MessageTable table = engine::MessageTable{}.on("ZmienJezykMessage", &Texts::ZmienJezykMessage);
        return table;
    }
    std::vector<std::string> asked;
};

struct Notices : ::testing::Test {
    void SetUp() override {
        for (const char* name : {"InfoOWideoBlad", "InfoOBledzieOkienkaBlad"})
            w.resources.registerTemplate(name, [](engine::ObjectTemplate& t) {
                t.root().addComponent<engine::UiText>().color.a = 0;
                t.root().addComponent<Texts>();
            });
        camera.addComponent<engine::Camera>();
        camera.transform().setPosition({3, 4, -10});
        overlays.InfoOWideoBlad = w.resources.templateObject("InfoOWideoBlad");
        overlays.InfoOBledzieOkienkaBlad = w.resources.templateObject("InfoOBledzieOkienkaBlad");
        w.frames(1);
    }
    engine::GameObject* notice(const std::string& name) { return w.scene().find(name + "(Clone)"); }
    float alpha(const std::string& name) { return notice(name)->getComponent<engine::UiText>()->color.a; }

    enginetest::TestWorld w;
    engine::GameObject& camera = w.scene().createObject("Main Camera");
    engine::GameObject& canvas = w.scene().createObject("CanvasS");
    CanvasS& overlays = canvas.addComponent<CanvasS>();
};

TEST_F(Notices, AVideoNoticeFadesInOverTheCameraHoldsAndFadesOut) {
    w.scene().sendMessage(canvas, "WyswietlInfoOVideoBlad");
    engine::GameObject* shown = notice("InfoOWideoBlad");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform().parent(), &canvas.transform());
    EXPECT_EQ(shown->getComponent<Texts>()->asked, std::vector<std::string>{""});
    EXPECT_FLOAT_EQ(alpha("InfoOWideoBlad"), 10.0f / 255);
    EXPECT_TRUE(overlays.InfoOWideoZajete);
    // It follows the camera while it fades in, one step a frame.
    camera.transform().setPosition({8, -2, -10});
    w.frames(24);
    EXPECT_NEAR(alpha("InfoOWideoBlad"), 250.0f / 255, 1e-5);
    EXPECT_EQ(shown->transform().position(), (engine::Vector3{8, -2, 0}));
    // A second request while it is up is dropped.
    w.scene().sendMessage(canvas, "WyswietlInfoOVideoBlad");
    int clones = 0;
    for (const auto& o : w.scene().objects())
        if (o->name() == "InfoOWideoBlad(Clone)") ++clones;
    EXPECT_EQ(clones, 1);
    // Held for 0.5 s, then 25 steps down; it no longer follows the camera.
    camera.transform().setPosition({0, 0, -10});
    w.frames(6);
    EXPECT_NEAR(alpha("InfoOWideoBlad"), 240.0f / 255, 1e-5);
    EXPECT_EQ(shown->transform().position(), (engine::Vector3{8, -2, 0}));
    w.frames(24);
    EXPECT_NEAR(alpha("InfoOWideoBlad"), 0, 1e-5);
    EXPECT_TRUE(overlays.InfoOWideoZajete);
    // Free for the next notice at once; this one goes 0.05 s later.
    w.frames(1);
    EXPECT_FALSE(overlays.InfoOWideoZajete);
    EXPECT_NE(notice("InfoOWideoBlad"), nullptr);
    w.frames(1);
    EXPECT_EQ(notice("InfoOWideoBlad"), nullptr);
}

TEST_F(Notices, TheConsentNoticeHoldsLongerAndRunsBesideTheVideoNotice) {
    w.scene().sendMessage(canvas, "WyswietlInfoOBledzieOkienkaZgody");
    w.scene().sendMessage(canvas, "WyswietlInfoOVideoBlad");
    EXPECT_NE(notice("InfoOBledzieOkienkaBlad"), nullptr);
    EXPECT_NE(notice("InfoOWideoBlad"), nullptr);
    // 25 steps up, then 1.5 s held: still at full strength 1.4 s into the hold.
    w.frames(24 + 15);
    EXPECT_NEAR(alpha("InfoOBledzieOkienkaBlad"), 250.0f / 255, 1e-5);
    EXPECT_TRUE(overlays.InfoOBledzieOkienkaZajete);
    w.frames(2);
    EXPECT_LT(alpha("InfoOBledzieOkienkaBlad"), 250.0f / 255);
}

}  // namespace
}  // namespace zorvik

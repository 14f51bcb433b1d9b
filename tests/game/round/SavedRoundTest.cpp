/*
 * Checks how a round's two leading numbers and the poses of detector and head are packed into a
 * flat list and put back. The length of the list decides what is restored: twelve numbers bring
 * both rotations, six the position and the detector's heading, three nothing.
 */
#include "game/round/SavedRound.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"

namespace zorvik {
namespace {

// The head hangs under the detector, so its world rotation changes with the detector's and the
// tests must choose between local and world values.
struct Poses {
    Poses() { head->transform().setParent(&detector->transform(), false); }
    std::shared_ptr<engine::GameObject> detector = std::make_shared<engine::GameObject>("Zorvik STEROWANIE");
    std::shared_ptr<engine::GameObject> head = std::make_shared<engine::GameObject>("Zorvik");
    // Unlinks the pair while both objects still exist; the members are destroyed after this body.
    ~Poses() { head->transform().setParent(nullptr, false); }
};

// Compares part by part, so a quaternion with all signs flipped fails although it describes the
// same turn.
void expectSameRotation(engine::Quaternion a, engine::Quaternion b) {
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
    EXPECT_NEAR(a.w, b.w, 1e-5);
}

TEST(SavedRound, TwelveNumbersInTheirOrder) {
    Poses p;
    p.detector->transform().setPosition({12.5f, -40, 0});
    p.detector->transform().setEulerAngles({0, 0, 30});
    std::vector<float> n = packRoundNumbers(65.5f, 120, p.detector->transform(), p.head->transform());
    ASSERT_EQ(n.size(), 12u);
    engine::Quaternion d = p.detector->transform().rotation();
    EXPECT_EQ(n[0], 65.5f);
    EXPECT_EQ(n[1], 120.0f);
    EXPECT_EQ(n[2], 12.5f);
    EXPECT_EQ(n[3], -40.0f);
    // The detector's z and w come right after its position, its y and x only at 8 and 9. Places 6,
    // 7, 10 and 11 are not looked at here.
    EXPECT_EQ(n[4], d.z);
    EXPECT_EQ(n[5], d.w);
    EXPECT_EQ(n[8], d.y);
    EXPECT_EQ(n[9], d.x);
}

TEST(SavedRound, FullNumbersBringBothRotationsBack) {
    Poses saved;
    saved.detector->transform().setPosition({30, 70, 0});
    // Turned about all three axes, so a list that kept only z and w could not bring it back.
    saved.detector->transform().setRotation(engine::Quaternion::euler(10, 20, 30));
    saved.head->transform().setLocalRotation(engine::Quaternion::euler(0, 0, 45));
    std::vector<float> n = packRoundNumbers(1, 2, saved.detector->transform(), saved.head->transform());

    Poses restored;
    // The list holds no depth: the 4 set here must survive the restore.
    restored.detector->transform().setPosition({0, 0, 4});
    restoreRoundPoses(n, restored.detector->transform(), restored.head->transform());
    EXPECT_EQ(restored.detector->transform().position(), (engine::Vector3{30, 70, 4}));
    expectSameRotation(restored.detector->transform().rotation(), saved.detector->transform().rotation());
    expectSameRotation(restored.head->transform().rotation(), saved.head->transform().rotation());
}

TEST(SavedRound, SixNumbersGiveThePositionAndTheHeading) {
    Poses p;
    engine::Quaternion heading = engine::Quaternion::euler(0, 0, 90);
    p.head->transform().setLocalRotation(engine::Quaternion::euler(0, 0, 10));
    engine::Quaternion headBefore = p.head->transform().localRotation();
    // 5 and 6 lead the list and do not touch the poses; 7 and 8 are the position. The head keeps
    // its local 10 degrees and turns along with the detector.
    restoreRoundPoses({5, 6, 7, 8, heading.z, heading.w}, p.detector->transform(), p.head->transform());
    EXPECT_EQ(p.detector->transform().position(), (engine::Vector3{7, 8, 0}));
    expectSameRotation(p.detector->transform().rotation(), heading);
    expectSameRotation(p.head->transform().localRotation(), headBefore);
}

TEST(SavedRound, TooFewNumbersLeaveThePosesAlone) {
    Poses p;
    p.detector->transform().setPosition({1, 2, 3});
    // The list ends at the position's x. Not even that 7 may be applied.
    restoreRoundPoses({5, 6, 7}, p.detector->transform(), p.head->transform());
    EXPECT_EQ(p.detector->transform().position(), (engine::Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace zorvik

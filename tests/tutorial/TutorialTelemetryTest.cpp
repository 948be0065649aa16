/*
 * Checks the aim lines that skills draw: a straight one, one that bounces off walls, and the one
 * bound to ZovezoDuve's basic attack. The first two tests build bare indicators, feed them stick
 * values through SetTelemetry and read the end points back. The last one drives the skill's own
 * joystick handlers instead and watches its line switch on and off.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/LayerMask.h"
#include "skills/indicators/StraightTelemetry.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/kits/zovezoduve/TutorialZovezoDuveBasicAttack.h"
#include "tutorial/scene/TutorialCameraController.h"
#include "tutorial/telemetry/TutorialReflectTelemetry.h"
#include "tutorial/telemetry/TutorialStraightTelemetry.h"

namespace Glimmets::PvP::Tutorial {
namespace {

// Expected back as the y of the points, so a line left on the ground fails as well.
constexpr float kHeight = 0.2f;

// Within the collision world's contact margin.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.02) << "x";
    EXPECT_NEAR(actual.y, expected.y, 0.02) << "y";
    EXPECT_NEAR(actual.z, expected.z, 0.02) << "z";
}

// Indicators at (5, 0, 0) in the tutorial scene, whose walls stand 3 units away along +x; the
// tutorial camera turned to look along +x, so that "up" on the stick aims there.
class TutorialTelemetryTest : public TutorialFixture {
protected:
    TutorialTelemetryTest() {
        service->CameraController->MainCamera->transform().SetRotation(
            engine::Quat::Euler(57, 90, 0));
    }

    // Puts each indicator on an object of its own and sets its renderer and height before Init.
    // Only the Wall layer goes into the mask.
    template <class T>
    T& Make(bool rangeChangeable = false) {
        auto& object = world.Create("indicator");
        object.transform().SetPosition({5, 0, 0});
        auto& indicator = object.AddComponent<T>();
        indicator.Telemetry = &object.AddComponent<engine::LineRenderer>();
        indicator.TelemetryHeight = kHeight;
        indicator.Init(engine::LayerMask::GetMask({"Wall"}), rangeChangeable);
        return indicator;
    }
};

TEST_F(TutorialTelemetryTest, AStraightLineFollowsTheTutorialCameraAndStopsAtTheWall) {
    auto& changeable = Make<TutorialStraightTelemetry>(true);
    changeable.SetTelemetry({0, 0.5f}, 2);
    // Half the stick gives half of the range of 2: 5 + 0.5 * 2 = 6.
    ExpectNear(changeable.targetPos, {6, kHeight, 0});
    ExpectNear(changeable.Telemetry->GetPosition(0), {5, kHeight, 0});

    changeable._isHaveAngle = true;
    changeable._offset = 180;
    // Stick and range are as before, so the two fields alone move the end from 6 to 5 - 2 = 3.
    changeable.SetTelemetry({0, 0.5f}, 2);
    // Full reach, turned half round.
    ExpectNear(changeable.targetPos, {3, kHeight, 0});

    auto& line = Make<TutorialStraightTelemetry>();
    // Unhindered, the line would end at 5 + 8 = 13; the wall 3 units away cuts it at 8.
    line.SetTelemetry({0, 1}, 8);
    ExpectNear(line.targetPos, {8, kHeight, 0});
    ExpectNear(line.Telemetry->GetPosition(1), {8, kHeight, 0});
}

TEST_F(TutorialTelemetryTest, ABouncingLineRepeatsItsEndInOpenGroundAndBouncesShortOfWalls) {
    auto& indicator = Make<TutorialReflectTelemetry>();
    const auto& line = *indicator.Telemetry;
    // With the view along +x, stick left means +z, where nothing stands within 2 units.
    indicator.SetTelemetry({-1, 0}, 2);
    ASSERT_EQ(line.positionCount(), 4);
    for (int i = 1; i < 4; ++i)
        ExpectNear(line.GetPosition(i), {5, kHeight, 2});

    indicator._reflectOffset = 1.5f;
    // The wall is at 8 and the offset 1.5, so the line turns at 8 - 1.5 = 6.5. The way there uses
    // 1.5 of the 8, and the rest leads back to x = 0.
    indicator.SetTelemetry({0, 1}, 8);
    ASSERT_EQ(line.positionCount(), 4);
    ExpectNear(line.GetPosition(0), {5, kHeight, 0});
    ExpectNear(line.GetPosition(1), {6.5f, kHeight, 0});
    // Back along -x with 6.5 of reach left.
    ExpectNear(line.GetPosition(2), {0, kHeight, 0});
    ExpectNear(line.GetPosition(3), {0, kHeight, 0});
}

TEST_F(TutorialTelemetryTest, TheStickShowsAndHidesTheBoundSkillsLineWithoutANewInit) {
    auto& skill = dynamic_cast<TutorialZovezoDuveBasicAttack&>(PlayerSkill(0));
    ASSERT_TRUE(skill._straightTelemetry);
    StraightTelemetry& indicator = *skill._straightTelemetry;
    const engine::LineRenderer& line = *indicator.Telemetry;
    EXPECT_FALSE(line.enabled());

    skill.OnJoystickValueChanged({0, 1});
    EXPECT_TRUE(indicator.IsActivated);
    EXPECT_TRUE(line.enabled());
    world.Frames(1);
    EXPECT_EQ(line.positionCount(), 2) << "redrawn while shown";

    skill.OnJoystickValueChanged({0, 0});
    EXPECT_FALSE(line.enabled());
    skill.OnJoystickValueChanged({1, 0});
    EXPECT_TRUE(line.enabled());
    // A release away from the centre uses the skill. The stick changes before it must not, so the
    // count over the whole test is 1.
    skill.OnJoystickValueSet({1, 0});
    EXPECT_FALSE(indicator.IsActivated);
    EXPECT_FALSE(line.enabled());
    EXPECT_EQ(skill.SkillUsageData.UsageCount, 1) << "the release still uses the skill";
}

}  // namespace
}  // namespace Glimmets::PvP::Tutorial

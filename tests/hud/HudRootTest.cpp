/*
 * Checks the HUD as one piece, then some of its smaller widgets. The fixture binds two scripted
 * skills to their joysticks, charges the evolve button and plays all four controls, so one number
 * tells whether a lock let anything through. Two separate holds are tested, the death lock set
 * through hud.ui and the freeze fired through hud.freeze, and the controls return when both are
 * gone. The remaining tests build what they need themselves: a lock on a partial HUD, the dead
 * panel, the buff badge and labels that turn to a camera.
 */
#include <gtest/gtest.h>

#include "battle/camera/PvPCameraController.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/math/Vectors.h"
#include "engine/ui/TextLabel.h"
#include "hud/widgets/CollectedBuffUIController.h"
#include "hud/widgets/PlayerDeadPanel.h"
#include "hud/widgets/PvpRotationFixer.h"
#include "tests/hud/support/HudWorld.h"
#include "tests/hud/support/ScriptedSkill.h"

namespace Glimmets::Hud {
namespace {

using testing::HudWorld;
using testing::ScriptedSkill;
constexpr float R = HudWorld::kRadius;
const engine::Vector2 kMove{-600, -200};
const engine::Vector2 kSkill{600, -200};
const engine::Vector2 kBasic{700, -400};
const engine::Vector2 kEvolve{600, 100};

// The whole HUD with its skills bound and the evolve button charged.
struct HudRootTest : ::testing::Test {
    HudWorld hud;
    VariableJoystick& move = hud.AddMoveStick(JoystickType::Floating, kMove);
    SkillJoystick& skillJoystick = hud.AddSkillJoystick(kSkill);
    AutoAttackJoystick& basicJoystick = hud.AddAutoAttackJoystick(kBasic);
    EvolutionButton& evolve = hud.AddEvolveButton(kEvolve);
    ScriptedSkill& skill = hud.world.Create("skill").AddComponent<ScriptedSkill>();
    ScriptedSkill& basic = hud.world.Create("basic").AddComponent<ScriptedSkill>();
    int evolves = 0;

    HudRootTest() {
        // Binding comes before any play, because a targeting joystick ignores presses until a
        // skill has bound it.
        skill.BindToTargetingJoystick(skillJoystick, false);
        basic.BindToTargetingJoystick(basicJoystick, true);
        evolve.OnClickEvolution.Add([this] { ++evolves; });
        // A duration of zero ends the cooldown at once, which makes the button tappable without
        // points or a time step.
        evolve.SetCoolDown(0);
    }

    // Presses every control as a player would; counts what got through.
    int PlayEveryControl() {
        const int before = moveStarts() + Uses() + evolves;
        hud.Down(kMove);
        hud.Move(kMove + engine::Vector2(R, 0));
        hud.Up(kMove + engine::Vector2(R, 0));
        hud.Tap(kSkill);
        hud.Tap(kBasic);
        hud.Tap(kEvolve);
        return moveStarts() + Uses() + evolves - before;
    }
    int moveStarts() const { return hud.moveStarts; }
    int Uses() const { return skill.automaticUses + basic.automaticUses; }
};

TEST_F(HudRootTest, DeathLocksEveryControlAndReviveUnlocksThem) {
    hud.ui->LockAllButtons();
    EXPECT_EQ(PlayEveryControl(), 0);

    hud.ui->UnlockAllButtons();
    // The evolve tap refused during the lock did not spend the charge, so all four controls answer
    // here without a new cooldown call.
    EXPECT_EQ(PlayEveryControl(), 4);
    EXPECT_EQ(skillJoystick.SkillImage->sprite(), "skill");
}

TEST_F(HudRootTest, AFreezeLocksEveryControlUntilItIsReleased) {
    hud.freeze->Fire(true);
    EXPECT_EQ(PlayEveryControl(), 0);
    hud.freeze->Fire(false);
    evolve.SetCoolDown(0);
    EXPECT_EQ(PlayEveryControl(), 4);
}

TEST_F(HudRootTest, ControlsComeBackOnlyWhenNeitherDeathNorFreezeHolds) {
    hud.ui->LockAllButtons();
    hud.freeze->Fire(true);
    // Lifting the death lock must not lift the freeze, so the round that follows still counts 0.
    hud.ui->UnlockAllButtons();  // revived while the battle is frozen
    EXPECT_EQ(PlayEveryControl(), 0);
    hud.freeze->Fire(false);
    EXPECT_EQ(PlayEveryControl(), 4);

    hud.ui->LockAllButtons();  // died, then a freeze comes and goes
    hud.freeze->Fire(true);
    // The same overlap in the other order: the end of the freeze must leave the death lock in
    // place.
    hud.freeze->Fire(false);
    EXPECT_EQ(PlayEveryControl(), 0);
}

// No skill joystick is added here, so the lock has to cope with that gap and still reach the
// controls that do exist.
TEST(HudRootWidgetsTest, ALockWithoutSkillJoysticksStillLocksAndResetsTheRest) {
    HudWorld hud;
    auto& move = hud.AddMoveStick(JoystickType::Fixed, kMove);
    auto& basic = hud.AddAutoAttackJoystick(kBasic);
    // The joystick is unbound and therefore starts deactivated; clearing the flag lets the later
    // check prove that the lock set it.
    basic.IsDeactivated = false;
    hud.Down(kMove);
    // A half-radius drag leaves both the direction and the handle away from zero, so there is
    // something for the lock to reset.
    hud.Move(kMove + engine::Vector2(R / 2, 0));
    hud.ui->LockAllButtons();
    EXPECT_TRUE(basic.IsDeactivated);
    EXPECT_TRUE(move.IsDeactivated);
    EXPECT_EQ(move.Direction(), engine::Vector2(0, 0));
    EXPECT_EQ(move.Stick.handle->anchoredPosition(), engine::Vector2(0, 0));
}

TEST(HudRootWidgetsTest, TheDeadPanelShowsTheReviveSecondsRounded) {
    HudWorld hud;
    auto& object = hud.world.Create("DeadPanel", hud.canvasObject);
    auto& panel = object.AddComponent<PlayerDeadPanel>();
    panel.ReviveTimerText = &hud.world.Create("Timer", &object).AddComponent<engine::TextLabel>();
    hud.ui->PlayerDeadPanel = &panel;

    hud.ui->EnableDeadPanel();
    EXPECT_TRUE(object.activeSelf());
    // 2.5 must become 3, so halves round up here and not to the even neighbour, and -0.2 must read
    // "0" without a minus sign.
    for (auto [seconds, shown] : {std::pair{2.6f, "3"}, {0.4f, "0"}, {2.5f, "3"}, {-0.2f, "0"}}) {
        panel.SetReviveTimerText(seconds);
        EXPECT_EQ(panel.ReviveTimerText->text(), shown) << seconds;
    }
    hud.ui->DisableDeadPanel();
    EXPECT_FALSE(object.activeSelf());
}

TEST(HudRootWidgetsTest, TheBuffBadgeShowsFromTheFirstPickUp) {
    HudWorld hud;
    auto& object = hud.world.Create("Badge");
    auto& badge = object.AddComponent<CollectedBuffUIController>();
    badge.baseObj = &hud.world.Create("Base", &object);
    badge.countText = &hud.world.Create("Count", &object).AddComponent<engine::TextLabel>();
    // The badge hides its base object by the end of this first frame, as its count is still zero.
    hud.world.Frame();
    EXPECT_FALSE(badge.baseObj->activeSelf());

    badge.IncreaseCount();
    EXPECT_TRUE(badge.baseObj->activeSelf());
    EXPECT_EQ(badge.countText->text(), "1");
    // Writing Count changes nothing on screen by itself; UpdateUI applies it, and a count of zero
    // hides the badge again.
    badge.Count = 0;
    badge.UpdateUI();
    EXPECT_FALSE(badge.baseObj->activeSelf());
}

// Places a camera that looks at the origin. The position is set before LookAt, since the rotation
// is worked out from where the camera stands. The tag is given just to a main camera, which lets a
// test add another one that a search by tag would not find.
engine::Camera& AddCamera(engine::testing::TestWorld& world, const engine::Vector3& at, bool main) {
    auto& object = world.Create("Camera");
    if (main)
        object.SetTag("MainCamera");
    object.transform().SetPosition(at);
    object.transform().LookAt(engine::Vector3(0.0f));
    return object.AddComponent<engine::Camera>();
}

PvP::UI::PvpRotationFixer& AddLabel(engine::testing::TestWorld& world, PvP::UI::FixType type) {
    auto& label = world.Create("Label");
    // Off the camera's axis, so that facing the camera's position and sharing its view direction
    // are two different rotations and the two fix types can be told apart.
    label.transform().SetPosition({5, 0, 0});
    auto& fixer = label.AddComponent<PvP::UI::PvpRotationFixer>();
    fixer._fixType = type;
    return fixer;
}

// Measures how far a transform's forward axis is from the line to the other one; 0 means it faces
// it exactly.
float AngleToward(const engine::Transform& from, const engine::Transform& to) {
    return engine::Vec::Angle(from.forward(), to.position() - from.position());
}

TEST(HudRootWidgetsTest, LabelsFaceTheMainCameraOutsideABattle) {
    engine::testing::TestWorld world;
    auto& camera = AddCamera(world, {0, 10, -10}, true);
    auto& toward = AddLabel(world, PvP::UI::FixType::LookAtCameraPosition);
    auto& billboard = AddLabel(world, PvP::UI::FixType::LookAtCamera);
    world.Frame();
    // This fix type points the label at the place where the camera stands, while the billboard
    // below copies the direction of the camera's view and ignores its own offset.
    EXPECT_NEAR(AngleToward(toward.transform(), camera.transform()), 0, 0.1f);
    EXPECT_NEAR(engine::Vec::Angle(billboard.transform().forward(), camera.transform().forward()),
                0, 0.1f);
}

TEST(HudRootWidgetsTest, WithoutACameraALabelKeepsItsRotation) {
    engine::testing::TestWorld world;
    auto& label = AddLabel(world, PvP::UI::FixType::LookAtCameraPosition);
    const engine::Quaternion before = label.transform().rotation();
    world.Frame();
    // Compared exactly, not within a tolerance: with no camera to face, the rotation must not be
    // touched at all.
    EXPECT_EQ(label.transform().rotation(), before);
}

TEST(HudRootWidgetsTest, InABattleLabelsFaceTheBattleCamera) {
    HudWorld hud;
    // A decoy carrying the main tag, on the opposite side of the label from the battle camera. A
    // label that still went by the tag would face the wrong way and miss the tolerance by far.
    AddCamera(hud.world, {0, 10, 10}, true);
    auto& battle = AddCamera(hud.world, {0, 10, -10}, false);
    auto& cameras = hud.world.Create("Cameras").AddComponent<PvP::PvPCameraController>();
    cameras.MainCamera = &battle;
    hud.service->CameraController = &cameras;
    auto& label = AddLabel(hud.world, PvP::UI::FixType::LookAtCameraPosition);
    hud.world.Frame();
    EXPECT_NEAR(AngleToward(label.transform(), battle.transform()), 0, 0.1f);
}

}  // namespace
}  // namespace Glimmets::Hud

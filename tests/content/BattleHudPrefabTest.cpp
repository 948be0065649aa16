/*
 * Builds the battle HUD from its registered prefab beside the few scene objects it works with,
 * then checks its wiring and plays touches on it. The constructor creates the objects and links
 * them, and SetUp resolves the service locator, runs a frame and only then looks up the movement
 * events. Touches go through the input system and a whole frame, so they take the same path from
 * screen position to control as in play. Expected numbers come from the data assets and not from
 * literals, so editing a value there does not break the tests.
 */
#include <gtest/gtest.h>

#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/player/PvPPlayerSkillController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "content/battle/BattleHudData.h"
#include "content/battle/BattleHudPrefabs.h"
#include "engine/AssetCatalogue.h"
#include "engine/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "hud/EvolutionButton.h"
#include "hud/joysticks/MoveEvents.h"
#include "hud/joysticks/VariableJoystick.h"
#include "hud/killfeed/KillInfoPanelController.h"
#include "online/catalogue/DataAsset.h"

namespace Glimmets::Content {
namespace {

// The HUD prefab in a battle scene with a local player, on a 1920 x 1080 screen (reference
// pixels are screen pixels).
struct BattleHudPrefabTest : ::testing::Test {
    engine::testing::TestWorld world;
    // Initialised from the world above, so the two must stay in this order.
    engine::AssetCatalogue& catalogue = world.engine().Module<engine::AssetCatalogue>();
    PvP::PvPUIController* ui = nullptr;
    int moveStarts = 0;

    BattleHudPrefabTest() {
        // Registration comes first, because the HUD is instantiated by key further down.
        RegisterBattleHudPrefabs(catalogue);
        world.Create("locator").AddComponent<ServiceLocator>();
        // The objects created from here on are linked to each other while the scope is open: the
        // roster gets the player, and the service gets the roster and the HUD.
        engine::BuildScope build;
        world.Create("events").AddComponent<FreezeBattleEvent>();
        auto& player = world.Create("player");
        auto& machine = player.AddComponent<PvP::PvPPlayerStateMachine>();
        machine.SkillController = &player.AddComponent<PvP::PvPPlayerSkillController>();
        auto& roster = world.Create("roster").AddComponent<PvP::PvPCombatController>();
        roster.InstantiatedPlayer = &machine;
        engine::GameObject* hud = catalogue.InstantiateByKey("BattleHud");
        // A missing prefab leaves this null instead of crashing here. SetUp reports it, since a
        // fatal googletest assertion cannot be used in a constructor.
        ui = hud ? hud->GetComponent<PvP::PvPUIController>() : nullptr;
        auto& service = world.Create("service").AddComponent<PvP::PvPControllerService>();
        service.CombatController = &roster;
        service.UIController = ui;
    }

    void SetUp() override {
        ASSERT_NE(ui, nullptr);
        // Resolving and one frame come before the lookups below, which expect both movement events
        // to be registered by then.
        ServiceLocator::Instance()->Resolve();
        world.Frame();
        auto* moveStart = ServiceLocator::Instance()->Get<MoveStartEvent>();
        ASSERT_NE(moveStart, nullptr);
        ASSERT_NE(ServiceLocator::Instance()->Get<MoveEndEvent>(), nullptr);
        // Counts the starts whatever value the event carries.
        moveStart->Subscribe([this](bool) { ++moveStarts; });
    }

    // Each event gets a frame of its own, so a press and the move after it are never handled in
    // the same frame.
    void Touch(const engine::InputEvent& event) {
        world.engine().Module<engine::InputSystem>().Queue(event);
        world.Frame();
    }
};

TEST_F(BattleHudPrefabTest, ThePrefabHoldsEveryControlWithItsEditorValues) {
    auto data = ReadDataAsset<BattleHudData>("BattleHudData");
    ASSERT_TRUE(data);
    ASSERT_TRUE(ui->MainCanvas && ui->InterfaceCanvas && ui->RageInfoText);
    auto* move = dynamic_cast<Hud::VariableJoystick*>(ui->VariableJoystick.Get());
    ASSERT_NE(move, nullptr);
    // The data asset stores the stick type in its own form, so it is cast to the joystick's enum
    // before comparing.
    EXPECT_EQ(move->joystickType, static_cast<JoystickType>(data->MoveStickType));
    EXPECT_FLOAT_EQ(move->Stick.deadZone, data->MoveStick.DeadZone);
    ASSERT_TRUE(ui->AutoAttackJoystick);
    ASSERT_EQ(ui->SkillJoysticks.size(), 2u);
    EXPECT_TRUE(ui->AutoAttackJoystick->IsDeactivated);  // until a skill binds it
    ASSERT_TRUE(ui->EvolutionButton && ui->PlayerDeadPanel);
    // Both parts exist from the beginning but stay hidden until they are switched on.
    EXPECT_FALSE(ui->EvolutionButton->gameObject().activeSelf());
    EXPECT_FALSE(ui->PlayerDeadPanel->gameObject().activeSelf());
    EXPECT_FALSE(world.log().Contains(engine::LogLevel::Error, ""));
}

TEST_F(BattleHudPrefabTest, ADragOnTheBuiltMovementStickMovesThePlayer) {
    auto data = ReadDataAsset<BattleHudData>("BattleHudData");
    ASSERT_TRUE(data);
    // Overlay canvases place their elements in screen pixels.
    const engine::Vector3 centre = ui->VariableJoystick->transform().position();
    const engine::Vector2 area{centre.x, centre.y};
    Touch(engine::InputEvent::TouchDown(0, area));
    // Dragging exactly one ring radius to the right is full deflection, so the stick reads 1
    // across and 0 up whatever radius the data holds. Press and drag together must raise a single
    // movement start.
    Touch(engine::InputEvent::TouchMove(0, area + engine::Vector2(data->MoveStick.RingRadius, 0)));
    EXPECT_EQ(moveStarts, 1);
    EXPECT_FLOAT_EQ(ui->VariableJoystick->Horizontal(), 1);
    EXPECT_FLOAT_EQ(ui->VariableJoystick->Vertical(), 0);
}

TEST_F(BattleHudPrefabTest, TheEvolveButtonTakesTheSecondSkillsPlaceAndATapEvolves) {
    auto* button = dynamic_cast<Hud::EvolutionButton*>(ui->EvolutionButton.Get());
    ASSERT_NE(button, nullptr);
    // The prefab keeps this button inactive, so it is switched on by hand. The second skill's
    // stick is switched off because it occupies the same place and could take the tap.
    button->gameObject().SetActive(true);
    ui->SkillJoysticks[1]->gameObject().SetActive(false);
    int evolves = 0;
    button->OnClickEvolution.Add([&] { ++evolves; });
    // The button goes through one frame while active before its cooldown is cleared and its
    // position is read.
    world.Frame();
    button->SetCoolDown(0);
    const engine::Vector3 at = button->transform().position();
    Touch(engine::InputEvent::TouchDown(0, {at.x, at.y}));
    Touch(engine::InputEvent::TouchUp(0, {at.x, at.y}));
    // Press and release together are one click, not two.
    EXPECT_EQ(evolves, 1);
}

TEST_F(BattleHudPrefabTest, TheKillFeedBannerPlaysItsClipPerDeath) {
    engine::GameObject* banner = catalogue.InstantiateByKey("KillInfoPanel");
    ASSERT_NE(banner, nullptr);
    auto* feed = banner->GetComponent<KillInfoPanelController>();
    ASSERT_NE(feed, nullptr);
    // An empty entry is enough to start the animation.
    feed->AddKillInfo({});
    EXPECT_TRUE(feed->IsAnimationRunning());
    // The clip's length comes from its data, and the extra 0.1 seconds carries the step safely
    // past the end.
    world.Step(ReadDataAsset<KillInfoPanelData>("KillInfoPanelData")->ClipSeconds + 0.1);
    EXPECT_FALSE(feed->IsAnimationRunning());
}

}  // namespace
}  // namespace Glimmets::Content

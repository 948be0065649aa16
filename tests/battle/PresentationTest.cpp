/*
 * Puts battle characters into a BattleWorld and checks what can be seen or heard of them: movement
 * animation, hit flashes, the rage bar with its sound, and the rage time added to the battle
 * totals. The tests make a character, act on its controllers, then let time pass with Frame, Step
 * or the clock, since fades, flashes and rage ends depend on it. A deadly hit is followed by
 * EchoHealth before its consequences are checked. The battle totals are static and outlive a test,
 * so the test using them resets them at both ends.
 */
#include <gtest/gtest.h>

#include "battle/log/PlayerBattlePersistentData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Material.h"
#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using Types = PvPCharacterStateMachine::PlayerTypes;

class PresentationTest : public ::testing::Test {
protected:
    BattleWorld battle;
};

TEST_F(PresentationTest, AFormWithoutMovementClipsIdlesAndItsMovementCallsDoNothing) {
    auto& player = battle.MakePlayer();
    auto& object = battle.world.Create("creature");
    // The creature is built straight from a prefab whose false argument gives an animation without
    // a movement mixer, as the first check confirms.
    engine::Instantiate(battle.CreaturePrefab(1, false), &object.transform());
    auto* glimmet = object.GetComponentInChildren<PvPGlimmetController>();
    auto* animation = glimmet->GlimmetEvolveController->GlimmetInGameDatas[0]
                          ->PvPGlimmetAnimationController.Get();
    battle.world.Frame();
    EXPECT_FALSE(animation->HasMovementMixer());
    EXPECT_TRUE(animation->IsIdle());
    // The count is taken after the first frame, so warnings from the set-up are left out and one
    // raised by the movement calls would show as a difference.
    const int warnings = battle.world.log().Count(engine::LogLevel::Warning);
    animation->StartMove();
    animation->Move(1);
    animation->SetMovementAnimationSpeed(0.7f);
    battle.world.Frame();
    EXPECT_FALSE(animation->IsMoving());
    EXPECT_TRUE(animation->IsIdle());
    EXPECT_EQ(battle.world.log().Count(engine::LogLevel::Warning), warnings);
    (void)player;
}

TEST_F(PresentationTest, IdleAndTheMovementMixerCrossFade) {
    auto& player = battle.MakePlayer();
    auto* animation = player.GlimmetController->AnimationController.Get();
    battle.world.Frame();
    EXPECT_TRUE(animation->IsIdle());
    animation->StartMove();
    animation->Move(1);
    battle.world.Step(0.3);
    EXPECT_TRUE(animation->IsMoving());
    EXPECT_FALSE(animation->IsIdle());
}

TEST_F(PresentationTest, HitsShakeTheRootAndFlashTheRenderersBackToTheirColours) {
    battle.MakePlayer();
    auto& bot = battle.MakeCharacter({2, 0}, Types::localAI);
    auto* animation = bot.GlimmetController->AnimationController.Get();
    auto& renderer = *animation->AnimatableRenderers()[0].Renderer;
    // A copy, not a reference, so it still holds the starting colour while the flash changes the
    // material.
    const engine::Color initial = renderer.GetMaterial(0)->color();
    bot.CombatController->TakeDamage(10, nullptr);
    battle.world.Step(0.1);
    bot.CombatController->TakeDamage(10, nullptr);  // retried after the first echo: not here
    // Starts the feedback directly, 0.1 s after the first hit. If an earlier flash is still
    // running, its half-changed colour must not be taken as the one to return to.
    animation->PlayTakeDamageAnimations();
    battle.world.Step(0.2);
    EXPECT_NE(renderer.GetMaterial(0)->color(), initial);
    // The colour differs 0.2 s after the restart and is back at 0.5 s, so the flash must end
    // between the two.
    battle.world.Step(0.3);
    EXPECT_EQ(renderer.GetMaterial(0)->color(), initial);
    EXPECT_EQ(animation->_root->localScale(), engine::Vector3(1.0f));
}

TEST_F(PresentationTest, AFormWithoutARootShowsNoHitFeedback) {
    battle.MakePlayer();
    auto& bot = battle.MakeCharacter({2, 0}, Types::localAI);
    auto* animation = bot.GlimmetController->AnimationController.Get();
    auto& renderer = *animation->AnimatableRenderers()[0].Renderer;
    const engine::Color initial = renderer.GetMaterial(0)->color();
    animation->_root.Reset();
    animation->PlayTakeDamageAnimations();
    // The same 0.2 s at which the test with a root sees a changed colour, so an unchanged one here
    // means that no flash ran.
    battle.world.Step(0.2);
    EXPECT_EQ(renderer.GetMaterial(0)->color(), initial);
}

TEST_F(PresentationTest, ThePlayersDeathResetsItsRageBarWithOneClipAtPitchOneAndAQuarter) {
    auto& object = battle.world.Create("rage");
    auto& fill = battle.world.Create("fill", &object).AddComponent<engine::Image>();
    engine::Engine::Current().Module<engine::AudioSystem>().AddClip({"rage", 1});
    auto& audio = object.AddComponent<engine::AudioSource>();
    audio.SetClip("rage");
    fill.SetFillAmount(0.5f);
    auto& player = battle.MakePlayer();
    // The rage bar is editor data of the template; the controller takes it when made.
    player.RageBarGUI.FillImage = &fill;
    player.RageBarGUI.RageBarAudioSource = &audio;
    // Must come after the GUI fields are set, because a controller made earlier would not have the
    // bar and the audio source.
    player.RageController = std::make_unique<PvpPlayerRageController>(player);
    player.CombatController->TakeDamage(500, nullptr);
    battle.EchoHealth();
    EXPECT_TRUE(audio.isPlaying());
    EXPECT_FLOAT_EQ(audio.pitch(), 1.25f);
    battle.world.Step(1.3);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0);
    EXPECT_FALSE(player.RageController->HasRage);
}

// Nothing adds rage, so a test starts one directly.
class EnragedPlayerRage : public PvpPlayerRageController {
public:
    using PvpPlayerRageController::ActivateRage;
    using PvpPlayerRageController::PvpPlayerRageController;
};

TEST_F(PresentationTest, ThePlayersRageTimeReachesTheBattleTotalsWhenItsRageEnds) {
    using Totals = Data::PlayerBattlePersistentData;
    using std::chrono::milliseconds;
    Totals::Reset();
    auto& player = battle.MakePlayer();
    auto owned = std::make_unique<EnragedPlayerRage>(player);
    // Taken before the move, which leaves owned empty. It stays valid while the player keeps this
    // controller.
    EnragedPlayerRage& rage = *owned;
    player.RageController = std::move(owned);

    rage.ActivateRage();
    battle.world.clock().Advance(milliseconds(9900));
    battle.world.Frame();
    EXPECT_TRUE(rage.HasRage);
    EXPECT_FLOAT_EQ(Totals::TotalRageTime, 0) << "counted when the rage ends";
    battle.world.clock().Advance(milliseconds(200));
    battle.world.Frame();
    EXPECT_FALSE(rage.HasRage);
    // The total is the time measured up to the frame that ended the rage: 9.9 + 0.2 = 10.1 s, not
    // a round 10.
    EXPECT_NEAR(Totals::TotalRageTime, 10.1f, 0.01f);

    rage.ActivateRage();
    battle.world.clock().Advance(milliseconds(3000));
    player.CombatController->TakeDamage(500, nullptr);
    battle.EchoHealth();
    EXPECT_FALSE(rage.HasRage) << "a death ends the rage";
    // The second rage adds the 3 s it lasted before the death: 10.1 + 3.0 = 13.1.
    EXPECT_NEAR(Totals::TotalRageTime, 13.1f, 0.01f);
    Totals::Reset();
}

}  // namespace
}  // namespace Glimmets::PvP::testing

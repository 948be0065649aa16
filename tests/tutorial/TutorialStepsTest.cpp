/*
 * Plays the tutorial from its first step to the request for the waiting room: move, basic attack,
 * first skill, evolve, dummy fight, bot fight, end panel. What a player would do moves it on, such
 * as touching pills, using the skill being taught, tapping the evolve button or killing an
 * opponent, and the tests check the current step, helper text, logged events and UI. The steps
 * build on one another, so a test of a later step first replays the earlier ones. The joystick
 * tests send touches through the input system instead of calling the skills.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "hud/EvolutionButton.h"
#include "online/data/PvpPersistentSceneData.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/bot/TutorialAiDecisionMaker.h"
#include "tutorial/evolution/GlimmetTutorialEvolveController.h"
#include "tutorial/flow/TutorialStates.h"
#include "tutorial/joysticks/TutorialEvolveButton.h"
#include "tutorial/joysticks/TutorialTargetingJoystick.h"
#include "tutorial/scene/TutorialCameraController.h"
#include "tutorial/scene/TutorialUIController.h"

namespace Glimmets::PvP::Tutorial {
namespace {

using TutorialStepsTest = TutorialFixture;

TEST_F(TutorialStepsTest, TheSceneStartsOnTheMoveStepWithThePlayerInTheFight) {
    ASSERT_TRUE(service && steps && map);
    ASSERT_TRUE(map->Player && map->Bot && map->PractiseDummy);
    EXPECT_TRUE(StepIs<TutorialMoveState>());
    EXPECT_EQ(HelperText(), "Collect pills and move towards the dummy to try your skills!");
    // The player alone is listed at the start; the bot joins when its fight begins, which brings
    // the size to 2.
    ASSERT_EQ(service->CombatController->AllPlayers.size(), 1u);
    EXPECT_EQ(service->CombatController->AllPlayers[0].Get(), &Player());
    EXPECT_FALSE(Bot().gameObject().activeSelf()) << "the bot waits for its step";
    EXPECT_EQ(service->CameraController->SelectedCamera.Get(),
              service->CameraController->_duelCamera.Get());
    EXPECT_TRUE(Logged("tutorial_start"));
    // The fixture cleared the preferences before loading, so the 1 was written by this start.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialUniqueId"), 1);
}

TEST_F(TutorialStepsTest, EachPillCountsOnceAndHealsTheLastOneOpensTheBasicAttack) {
    auto& health = Health(Player());
    // Lowered to leave room for healing. A pill gives 20, so the first makes 120 and the second
    // 140; the repeated touch on the first pill adds neither health nor an event.
    health.Health = 100;
    const auto& pills = steps->CollectableController->Collectables;
    ASSERT_EQ(pills.size(), 2u);
    engine::Collider& body = *Player().CharacterController;
    pills[0]->OnTriggerEnter(body);
    pills[0]->OnTriggerEnter(body);
    EXPECT_TRUE(StepIs<TutorialMoveState>());
    EXPECT_EQ(Count("pill_collected_tutorial"), 1);
    EXPECT_FLOAT_EQ(health.Health, 120);
    pills[1]->OnTriggerEnter(body);
    EXPECT_EQ(Count("pill_collected_tutorial"), 2);
    EXPECT_FLOAT_EQ(health.Health, 140);
    EXPECT_TRUE(StepIs<TutorialAutoAttackState>());
    EXPECT_EQ(HelperText(), "Tap or drag & aim to hit the dummy with your basic attack!");
    // A joystick is OnUse during the step that teaches its skill and Activated once that step is
    // over; one whose skill is left out is Disabled.
    EXPECT_EQ(service->UIController->AutoAttackJoystick->State,
              TutorialTargetingJoystickState::OnUse);
}

TEST_F(TutorialStepsTest, OnlyTheStepsOwnSkillAdvancesItAndNothingCoolsWhileTeaching) {
    CollectPills();
    UseSkill(1);
    EXPECT_TRUE(StepIs<TutorialAutoAttackState>()) << "a slam is not the basic attack";
    UseSkill(0);
    EXPECT_TRUE(StepIs<TutorialPrimarySkillState>());
    EXPECT_TRUE(Logged("basic_attack_tutorial"));
    EXPECT_EQ(HelperText(), "Tap or drag & aim to hit the dummy with your first skill!");
    EXPECT_EQ(service->UIController->AutoAttackJoystick->State,
              TutorialTargetingJoystickState::Activated);
    EXPECT_FALSE(PlayerSkill(0).IsOnCooldown) << "no cooldown during the teaching steps";
    // The basic attack has had its step, so using it again must not count towards the first skill.
    UseSkill(0);
    EXPECT_TRUE(StepIs<TutorialPrimarySkillState>());
    UseSkill(1);
    EXPECT_TRUE(Logged("skill1_used_tutorial"));
    EXPECT_TRUE(StepIs<TutorialEvolveState>()) << "\"player_evolve_active\" is on by default";
    EXPECT_EQ(HelperText(),
              "Hit your opponents to load your evolution ability. Tap this button to evolve.");
}

TEST_F(TutorialStepsTest, TheHintShowsWhenThePlayerHesitatesAndHidesOnAPress) {
    CollectPills();
    engine::GameObject& hint = *steps->AssistantController->BasicAttackAssist;
    // The checks at 1.4 s and 1.6 s sit on either side of the hint's delay. The 1.6 s after the
    // release span the same delay again.
    world.Step(1.4);
    EXPECT_FALSE(hint.activeSelf());
    world.Step(0.2);
    EXPECT_TRUE(hint.activeSelf());
    // The order events are fired directly in place of a press and a release on the joystick.
    steps->BasicAttackOrderStartEvent->Fire(true);
    EXPECT_FALSE(hint.activeSelf());
    steps->BasicAttackOrderEndEvent->Fire(true);
    world.Step(1.6);
    EXPECT_TRUE(hint.activeSelf()) << "the release re-arms the hint";
}

TEST_F(TutorialStepsTest, TheEvolveTapEvolvesAndOpensTheDummyFight) {
    CollectPills();
    UseSkill(0);
    UseSkill(1);
    ASSERT_TRUE(StepIs<TutorialEvolveState>());
    auto* button = TutorialEvolveButton::instance;
    ASSERT_TRUE(button && button->BackgroundObje->activeSelf());
    auto* evolve = Player().GlimmetController->GlimmetTutorialEvolveController.Get();
    // The tap takes effect within this call: the level, the hint and the step are all checked
    // before any time is stepped.
    button->EvolutionButton->OnClickEvolutionButton();
    EXPECT_EQ(evolve->EvolveLevel, 2);
    EXPECT_FALSE(button->SkillAsist->activeSelf());
    EXPECT_TRUE(StepIs<TutorialDummyFightState>());
    EXPECT_EQ(HelperText(), "Now destroy the dummy to face a real enemy!");
    EXPECT_EQ(service->UIController->SkillJoysticks[1]->State,
              TutorialTargetingJoystickState::Disabled)
        << "the second skill is not taught on the evolve path";
    // The wait is taken from the player's own duration, so it follows the content, with 2 s on top
    // for the change back.
    world.Step(Player().EvolutionDuration + 2);
    EXPECT_EQ(evolve->EvolveLevel, 1) << "back down after the evolution";
}

// Carries the tutorial forward to its two fights. ToDummyFight has to run before KillDummy,
// because the dummy can be killed only once the evolve step is behind it.
class TutorialFightTest : public TutorialFixture {
protected:
    void ToDummyFight() {
        CollectPills();
        UseSkill(0);
        UseSkill(1);
        TutorialEvolveButton::instance->EvolutionButton->OnClickEvolutionButton();
        world.Step(2);
    }
    void KillDummy() {
        // Alternates the basic attack and the first skill, a second each, until the bot's step
        // begins. The limit of 20 uses keeps a dummy that does not die from hanging the test;
        // callers assert the step afterwards to report that case.
        for (int i = 0; i < 20 && !StepIs<TutorialBotFightState>(); ++i)
            UseSkill(i % 2, 1.0);
    }
};

TEST_F(TutorialFightTest, TheVulnerableDummyReportsItsFirstHitAndItsDeathStartsTheBot) {
    ToDummyFight();
    ASSERT_TRUE(StepIs<TutorialDummyFightState>());
    // Two uses but one event: only the first hit on the vulnerable dummy is logged.
    UseSkill(0);
    UseSkill(0);
    EXPECT_EQ(Count("dummy_first_damage_taken_tutorial"), 1);
    KillDummy();
    ASSERT_TRUE(StepIs<TutorialBotFightState>());
    EXPECT_TRUE(Dummy().IsDead);
    EXPECT_TRUE(Logged("dummy_killed_tutorial"));
    EXPECT_EQ(HelperText(), "Use all your skills and destroy the enemy!");
    EXPECT_TRUE(Bot().gameObject().activeSelf());
    EXPECT_EQ(service->CombatController->AllPlayers.size(), 2u);
    EXPECT_TRUE(Bot().DecisionMaker && Bot().DecisionMaker->IsInitialized);
}

TEST_F(TutorialFightTest, TheBotsDeathShowsTheEndPanelAndTheAdvanceButtonHandsOver) {
    ToDummyFight();
    KillDummy();
    ASSERT_TRUE(StepIs<TutorialBotFightState>());
    auto& bot = Health(Bot());
    EXPECT_EQ(Count("enemy_glimmet_first_damage_taken_tutorial"), 0)
        << "the dummy's killing blow, reported once the bot fight has begun, is no enemy damage";
    // GiveDamageToTarget leaves out aiming and flight, so the test names the target itself. The
    // player's own controller must not count as an enemy, and the bot, hit twice, must count once.
    PlayerSkill(0).GiveDamageToTarget({Player().CombatController.Get()});
    EXPECT_EQ(Count("enemy_glimmet_first_damage_taken_tutorial"), 0) << "a hit on the player";
    PlayerSkill(0).GiveDamageToTarget({Bot().CombatController.Get()});
    PlayerSkill(0).GiveDamageToTarget({Bot().CombatController.Get()});
    EXPECT_EQ(Count("enemy_glimmet_first_damage_taken_tutorial"), 1);
    // Deals exactly the health left after the two hits above, which brings the bot to zero. That
    // is enough for its death, and the end panel is up by the time the call returns.
    Bot().CombatController->TakeDamage(bot.Health, &Player());
    EXPECT_TRUE(Bot().IsDead);
    EXPECT_TRUE(Logged("enemy_glimmet_dead_tutorial") && Logged("tutorial_finished"));
    ASSERT_TRUE(steps->_tutorialEndPanel->activeSelf());
    EXPECT_FALSE(service->UIController->VariableJoystick->gameObject().activeSelf());

    steps->_advanceButton->onClick.Invoke();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsTutorialCompleted"), 1);
    EXPECT_TRUE(Logged("tutorial_advance_button_click"));
    EXPECT_EQ(PvpPersistentSceneData::SelectedGlimmetAssetCode, "Videv");
    ASSERT_TRUE(PvpPersistentSceneData::SelectedMode);
    EXPECT_EQ(PvpPersistentSceneData::SelectedMode->GameModeType, GameModeType::Duel);
    // Only the length is compared, against a sample time of 19 characters, since the text itself
    // depends on when the test runs.
    EXPECT_EQ(PvpPersistentSceneData::BattleId.size(), std::string("2026/12/27 22:00:00").size());
    // Guards back(), which is undefined on an empty vector. The last request is the one that
    // counts, whatever was recorded before it.
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), SceneTypes::PvPWaitingRoom);
}

}  // namespace
}  // namespace Glimmets::PvP::Tutorial

namespace Glimmets::PvP::Tutorial {
namespace {

// The HUD's joysticks, pressed through the input system at their screen points.
class TutorialJoysticksTest : public TutorialFixture {
protected:
    // Press and release each get a frame of their own, so the joystick sees one after the other.
    // Both carry touch id 1 and the same point, which makes them one touch without a drag.
    void Tap(engine::Vector2 screen) {
        auto& input = world.engine().Module<engine::InputSystem>();
        input.Queue(engine::InputEvent::TouchDown(1, screen));
        world.Frame();
        input.Queue(engine::InputEvent::TouchUp(1, screen));
        world.Frame();
    }
    bool RingShown(TutorialTargetingJoystick& joystick) {
        return joystick.Stick.background->gameObject().activeSelf();
    }
    TutorialTargetingJoystick& BasicAttack() { return *service->UIController->AutoAttackJoystick; }
    TutorialTargetingJoystick& FirstSkill() { return *service->UIController->SkillJoysticks[0]; }

    // Fixed screen points that fall on the two joysticks. They have to be changed along with the
    // HUD's layout or the screen size, or the taps will miss.
    static constexpr engine::Vector2 kBasicAttack{1740, 200};
    static constexpr engine::Vector2 kFirstSkill{1500, 130};
};

TEST_F(TutorialJoysticksTest, AJoystickAnswersOnlyFromItsStepOnAndKeepsItsRingAfterwards) {
    int primaryOrders = 0;
    steps->PrimarySkillOrderStartEvent->Subscribe([&primaryOrders](bool) { ++primaryOrders; });
    // Tapped during the move step: neither the order event nor the usage count moves, so the touch
    // is refused before it reaches the skill.
    Tap(kFirstSkill);
    EXPECT_EQ(primaryOrders, 0) << "the first skill is not taught yet";
    EXPECT_EQ(PlayerSkill(1).SkillUsageData.UsageCount, 0);
    EXPECT_FALSE(RingShown(FirstSkill()));

    CollectPills();
    Tap(kBasicAttack);
    EXPECT_EQ(PlayerSkill(0).SkillUsageData.UsageCount, 1) << "a tap is an automatic use";
    EXPECT_FALSE(RingShown(BasicAttack())) << "shown only while pressed during its step";
    // The same time UseSkill gives a use to play out, after which the next step has begun and the
    // ring is read again.
    world.Step(1.5);
    ASSERT_TRUE(StepIs<TutorialPrimarySkillState>());
    EXPECT_TRUE(RingShown(BasicAttack())) << "always shown once its step is over";
    Tap(kFirstSkill);
    EXPECT_EQ(primaryOrders, 1);
    EXPECT_EQ(PlayerSkill(1).SkillUsageData.UsageCount, 1);
}

}  // namespace
}  // namespace Glimmets::PvP::Tutorial

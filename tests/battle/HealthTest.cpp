/*
 * Checks how a character's health follows the reports it sends and gets back, and what the bars,
 * damage numbers and log show for it. A hit goes out through the combat controller and counts once
 * EchoHealth returns it, while direct calls to UpdateHealth stand in for values arriving from
 * outside. Changes of the maximum take the same route but keep the health's fraction. Most tests
 * work on a bot that starts with 100 health.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using Types = PvPCharacterStateMachine::PlayerTypes;

// A character with a health panel: bars, number and a pool of damage numbers.
class HealthTest : public ::testing::Test {
protected:
    // The bot is the subject here, and the player is the other side of a hit where one is needed.
    // The panel's parts are attached by hand. The pool gets just two entries, so a third quick hit
    // has to reuse one.
    HealthTest() {
        battle.MakePlayer();
        bot = &battle.MakeCharacter({2, 0}, Types::localAI);
        health = bot->HealthController();
        auto& panel = battle.world.Create("panel");
        health->_healthBar = &battle.world.Create("bar", &panel).AddComponent<engine::Image>();
        health->_innerHealthBar =
            &battle.world.Create("inner", &panel).AddComponent<engine::Image>();
        health->_healthText =
            &battle.world.Create("text", &panel).AddComponent<engine::TextLabel>();
        for (int i = 0; i < 2; ++i) {
            TextPool entry;
            entry.Text = &battle.world.Create("number", &panel).AddComponent<engine::TextLabel>();
            health->_damageTextPool.push_back(entry);
        }
    }

    // TakeDamage alone leaves the health as it was while a link is present. The echo is what
    // applies it, so both steps belong together.
    void Hit(float damage) {
        bot->CombatController->TakeDamage(damage, nullptr);
        battle.EchoHealth();
    }

    BattleWorld battle;
    // Both pointers refer to objects that live in battle's world, so they are valid only as long
    // as battle is.
    TestCharacter* bot = nullptr;
    PvPCharacterHealthController* health = nullptr;
};

// 100 less 30 leaves 70, a fill of 0.7. The inner bar is checked without any time passing, so it
// may not trail behind. The number's entry is taken at once and is free and hidden again within a
// second.
TEST_F(HealthTest, AnEchoSetsHealthShowsTheDamageAndBothBarsAtOnce) {
    Hit(30);
    EXPECT_FLOAT_EQ(health->GetHealth(), 70);
    EXPECT_FLOAT_EQ(health->_healthBar->fillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(health->_innerHealthBar->fillAmount(), 0.7f);
    EXPECT_EQ(health->_healthText->text(), "70");
    EXPECT_EQ(health->_damageTextPool[0].Text->text(), "30");
    EXPECT_FALSE(health->_damageTextPool[0].Available);
    battle.world.Step(1.0);
    EXPECT_TRUE(health->_damageTextPool[0].Available);
    EXPECT_FALSE(health->_damageTextPool[0].Text->gameObject().activeSelf());
}

TEST_F(HealthTest, AReusedDamageNumberStopsItsRunningAnimationFirst) {
    Hit(10);
    Hit(10);
    // The first two hits fill both entries at 0 seconds and the third takes over the first entry
    // at 0.3.
    battle.world.Step(0.3);
    Hit(10);  // no entry is free: the first is reused
    battle.world.Step(0.4);
    // The first animation, had it kept running, would have freed and hidden the entry by now.
    EXPECT_FALSE(health->_damageTextPool[0].Available);
    EXPECT_TRUE(health->_damageTextPool[0].Text->gameObject().activeSelf());
    // Now 1.0 seconds after the first hit and 0.7 after the reuse, which is enough for the
    // restarted animation to free the entry.
    battle.world.Step(0.3);
    EXPECT_TRUE(health->_damageTextPool[0].Available);
}

// A NaN would spread through every later calculation, so such a value must leave health and life
// untouched. Each of the three logs one error.
TEST_F(HealthTest, ValuesThatAreNotFiniteAreDropped) {
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        health->UpdateHealth(bad, false, false);
        EXPECT_FLOAT_EQ(health->GetHealth(), 100);
        EXPECT_FALSE(bot->IsDead);
    }
    EXPECT_EQ(battle.world.log().Count(engine::LogLevel::Error), 3);
}

TEST_F(HealthTest, AZeroMaximumNeverDivides) {
    // A fraction of a zero maximum has no meaning, so the bar and the percentage have to read 0
    // and not NaN.
    health->SetStartingHealth(0);
    EXPECT_FLOAT_EQ(health->_healthBar->fillAmount(), 0);
    EXPECT_FLOAT_EQ(bot->GetHealthPercent(), 0);
    // Empties the record so that the check below sees only what the buff sends. Half as much again
    // of 0 is still 0, and nothing goes out.
    battle.link->Clear();
    health->SetMaxHealthWithBuff(0.5f);
    EXPECT_TRUE(battle.link->HealthSent().empty());
    EXPECT_FLOAT_EQ(health->_healthBar->fillAmount(), 0);
}

// 150 of 100 would be a fill of 1.5, which is cut to 1.
TEST_F(HealthTest, AValueAboveTheMaximumShowsAFullBar) {
    health->UpdateHealth(150, false, false);
    EXPECT_FLOAT_EQ(health->_healthBar->fillAmount(), 1);
}

TEST_F(HealthTest, AHealthBuffRaisesTheMaximumAtOnceAndSendsTheSameFraction) {
    // Leaves 40 of 100. With the maximum at 150 the same 0.4 is 60, and that is the one value
    // sent.
    Hit(60);
    health->SetMaxHealthWithBuff(0.5f);
    EXPECT_FLOAT_EQ(health->MaxHealth, 150);
    auto sent = battle.link->HealthSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FLOAT_EQ(sent[0].hp, 60);
}

TEST_F(HealthTest, ANegativeEchoOnTheOwnerIsCorrectedToZeroAndKills) {
    Hit(30);
    // The owner sends 0 back, so that the other side does not keep the negative value.
    health->UpdateHealth(-5, false, false);
    EXPECT_TRUE(bot->IsDead);
    auto sent = battle.link->HealthSent();
    ASSERT_FALSE(sent.empty());
    EXPECT_FLOAT_EQ(sent.back().hp, 0);
}

TEST_F(HealthTest, SendingWithoutAnOwnerLogsAndSendsNothing) {
    // This controller sits on an object with no character, so it has no owner to send for.
    PvPCharacterHealthController& lone =
        battle.world.Create("lone").AddComponent<PvPCharacterHealthController>();
    lone.SendHealth(10);
    EXPECT_TRUE(battle.world.log().Contains(engine::LogLevel::Error, "OH SHIT !"));
    EXPECT_TRUE(battle.link->HealthSent().empty());
}

TEST_F(HealthTest, WithoutATransportAReportIsAppliedAtOnce) {
    // With no link no echo can come, so the report has to apply itself and clear IsTakingDamage,
    // or the hit would stay pending.
    battle.sync->SetLink(nullptr);
    bot->CombatController->TakeDamage(30, nullptr);
    EXPECT_FLOAT_EQ(health->GetHealth(), 70);
    EXPECT_FALSE(bot->CombatController->IsTakingDamage);
}

TEST(PlayerHealthTest, AHitFromTheReconnectionInfoPlaysTheHitOverlay) {
    BattleWorld battle;
    auto& player = battle.MakePlayer();
    auto& health = static_cast<PvPPlayerHealthController&>(*player.HealthController());
    auto& overlay = battle.world.Create("overlay").AddComponent<engine::Image>();
    overlay.SetAlpha(0);
    auto& hitSquare = overlay.gameObject().AddComponent<engine::TweenAnimation>();
    hitSquare.kind = engine::TweenAnimationKind::Fade;
    hitSquare.endFloat = 1;
    hitSquare.duration = 0.1f;
    // Autoplay is off so that only the health controller can start the fade, and autoKill is off
    // so that the animation is kept after it has played.
    hitSquare.autoplay = false;
    hitSquare.autoKill = false;
    health.HitSquare = &hitSquare;
    battle.world.Frame();
    health.UpdateHealth(80, false, false);  // a normal update shows no bar animation
    // Twice the fade's 0.1 seconds, so an overlay still at alpha 0 was not started at all.
    battle.world.Step(0.2);
    EXPECT_FLOAT_EQ(overlay.alpha(), 0);
    health.UpdateHealth(60, true, false);  // the reconnection's update carries has-rage
    battle.world.Step(0.2);
    EXPECT_FLOAT_EQ(overlay.alpha(), 1);
}

TEST_F(HealthTest, EachHitAndTheDeathMakeOneLogLineNamingBothSides) {
    PvPCharacterStateMachine& player = *battle.roster->InstantiatedPlayer;
    // Spelled out by hand instead of taken from LogName, so that the format of the name is tested
    // too.
    const std::string victim =
        bot->UserName + " (" + bot->GlimmetController->PersistentData.GlimmetName + ")";
    bot->CombatController->TakeDamage(30, &player);
    battle.EchoHealth();
    EXPECT_TRUE(battle.world.log().Contains(
        engine::LogLevel::Info, victim + " lost 30 to " + player.LogName() + ": 70/100"));
    // The log gives the health really lost: 500 against the remaining 70 reads as 70.
    bot->CombatController->TakeDamage(500, &player);
    battle.EchoHealth();
    EXPECT_TRUE(
        battle.world.log().Contains(victim + " lost 70 to " + player.LogName() + ": 0/100"));
    EXPECT_TRUE(battle.world.log().Contains(victim + " was killed by " + player.LogName()));
}

// A buff's end lowers the maximum and the health with it: one line saying so, and no hit.
TEST_F(HealthTest, AChangeOfTheMaximumIsLoggedAsSuchAndNotAsAHit) {
    // The maximum goes from 100 to 150 and the health follows with the echo. Taking the buff away
    // brings both back to 100, a drop of 50 that must not read as damage.
    health->SetMaxHealthWithBuff(0.5f);
    battle.EchoHealth();
    health->SetMaxHealthWithBuff(0);
    battle.EchoHealth();
    EXPECT_FLOAT_EQ(health->GetHealth(), 100);
    EXPECT_TRUE(battle.world.log().Contains(bot->LogName() + " maximum health 150 -> 100"));
    EXPECT_FALSE(battle.world.log().Contains(bot->LogName() + " lost"));
    Hit(30);  // a hit after it is still one
    // Without an attacker the line leaves out the "to" part.
    EXPECT_TRUE(battle.world.log().Contains(bot->LogName() + " lost 30: 70/100"));
}

}  // namespace
}  // namespace Glimmets::PvP::testing

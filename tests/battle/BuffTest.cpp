/*
 * Checks how a character's buff controller adds up bonuses, replaces slows and burns, and cleans
 * up after death, the end of a stun or a reset. The fixture builds a small battle with a locally
 * owned bot, whose damage takes effect when its health report is echoed. Tests therefore alternate
 * between adding buffs, stepping the world's time and calling EchoHealth, which delivers the
 * reports and empties the sent list.
 */
#include <gtest/gtest.h>

#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using Types = PvPCharacterStateMachine::PlayerTypes;
using namespace Buffs;

class BuffTest : public ::testing::Test {
protected:
    // The three effects are plain named objects that start inactive, so an effect seen active
    // later was switched on by the combat controller.
    BuffTest() {
        battle.MakePlayer();
        bot = &battle.MakeCharacter({2, 0}, Types::localAI);
        buffs = bot->BuffController.get();
        auto& combat = *bot->CombatController;
        combat.BurnDebuffEffect = &battle.world.Create("burn");
        combat.PoisonDebuffEffect = &battle.world.Create("poison");
        combat.StunDebuffEffect = &battle.world.Create("stun");
        for (auto* effect : {combat.BurnDebuffEffect.Get(), combat.PoisonDebuffEffect.Get(),
                             combat.StunDebuffEffect.Get()})
            effect->SetActive(false);
        battle.world.Frame();  // the combat controller listens from its first frame
    }

    // Joins the names of the active effects, so two shown at once would give "burnpoison" and fail
    // a comparison with a single name.
    std::string ShownEffect() const {
        auto& combat = *bot->CombatController;
        std::string shown;
        for (auto* effect : {combat.BurnDebuffEffect.Get(), combat.PoisonDebuffEffect.Get(),
                             combat.StunDebuffEffect.Get()})
            if (effect->activeSelf())
                shown += effect->name();
        return shown.empty() ? "none" : shown;
    }

    BattleWorld battle;
    TestCharacter* bot = nullptr;
    PvpCharacterBuffController* buffs = nullptr;
};

// The bonuses 0.3 and 0.2 add up to 0.5 and read as the cap of 0.4, while two damage bonuses reach
// 1.0 uncapped. Make registers the bonus itself, so no separate add call follows.
TEST_F(BuffTest, SumsAddUpAndOnlyTheCooldownSumIsCapped) {
    auto c1 = CooldownBuff::Make(0.3f, *buffs);
    auto c2 = CooldownBuff::Make(0.2f, *buffs);
    EXPECT_FLOAT_EQ(buffs->GetCooldownBuff(), 0.4f);
    buffs->RemoveCooldownBuff(c1);
    buffs->RemoveCooldownBuff(c2);
    // Shows that the cap applies to the value read, not to a stored sum: a sum clamped to 0.4
    // would stand at -0.1 after both removals, and this bonus would bring it to 0 instead of 0.1.
    auto c3 = CooldownBuff::Make(0.1f, *buffs);
    EXPECT_FLOAT_EQ(buffs->GetCooldownBuff(), 0.1f);
    auto d1 = DamageBuff::Make(0.5f, *buffs);
    auto d2 = DamageBuff::Make(0.5f, *buffs);
    EXPECT_FLOAT_EQ(buffs->GetDamageBuff(), 1.0f);
    auto s1 = SpeedBuff::Make(0.25f, *buffs);
    EXPECT_FLOAT_EQ(buffs->GetSpeedBuff(), 0.25f);
    buffs->RemoveDamageBuff(d1);
    buffs->RemoveDamageBuff(d1);  // not in the list any more: nothing changes
    EXPECT_FLOAT_EQ(buffs->GetDamageBuff(), 0.5f);
}

// Each bonus adds half of the base 100, so the maximum goes 100, 150, 200 without compounding to
// 225. Health is full at 200 of 200, so removing one bonus reports the same fraction of the new
// maximum, 150.
TEST_F(BuffTest, TwoHealthBonusesDoubleTheMaximumAndRemovingOneResendsTheFraction) {
    auto h1 = HealthBuff::Make(0.5f, *buffs);
    battle.EchoHealth();
    auto h2 = HealthBuff::Make(0.5f, *buffs);
    battle.EchoHealth();
    EXPECT_FLOAT_EQ(bot->HealthController()->MaxHealth, 200);
    EXPECT_FLOAT_EQ(bot->HealthController()->GetHealth(), 200);
    buffs->RemoveHealthBuff(h1);
    EXPECT_FLOAT_EQ(bot->HealthController()->MaxHealth, 150);
    auto sent = battle.link->HealthSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FLOAT_EQ(sent[0].hp, 150);
}

// The base speed is 2, so the second slow gives 2 × 0.5 = 1; both together would give 0.6. The
// first would end at 2 s and the second ends at 3 s, so the checks at 2.5 s and 3.1 s tell them
// apart.
TEST_F(BuffTest, OnlyTheNewestSlowAppliesForItsFullDuration) {
    buffs->AddSlowDownDeBuff(std::make_shared<SlowDownDeBuff>(nullptr, *bot, 0.6f, 2.0f));
    battle.world.Step(1.0);
    buffs->AddSlowDownDeBuff(std::make_shared<SlowDownDeBuff>(nullptr, *bot, 0.5f, 2.0f));
    EXPECT_FLOAT_EQ(bot->MovementSpeed, 1.0f);
    EXPECT_FLOAT_EQ(bot->GlimmetController->AnimationController->MovementAnimationSpeed(), 0.7f);
    battle.world.Step(1.5);  // the first slow's end would have come here
    EXPECT_FLOAT_EQ(bot->MovementSpeed, 1.0f);
    battle.world.Step(0.6);
    EXPECT_FLOAT_EQ(bot->MovementSpeed, 2.0f);
    EXPECT_FLOAT_EQ(bot->GlimmetController->AnimationController->MovementAnimationSpeed(), 1.0f);
}

TEST_F(BuffTest, ANewBurnReplacesTheRunningOneAndBurnAndPoisonRunSideBySide) {
    buffs->AddContinuousDamageDeBuff(std::make_shared<BurnDamageDeBuff>(5, nullptr, *bot, 3));
    // The first burn ticks once, at 1 s; its other two ticks are lost when the second burn takes
    // its place.
    battle.world.Step(1.5);
    battle.EchoHealth();
    buffs->AddContinuousDamageDeBuff(std::make_shared<BurnDamageDeBuff>(5, nullptr, *bot, 3));
    buffs->AddContinuousDamageDeBuff(std::make_shared<PoisonDamageDeBuff>(1, nullptr, *bot, 1));
    EXPECT_EQ(buffs->ContinuousDamagesDeBuffs.size(), 2u);
    // Echoing after each frame matters: a locally owned character holds back its next hit until
    // the last report has come back.
    for (int i = 0; i < 60 * 4; ++i) {
        battle.world.Frame();
        battle.EchoHealth();
    }
    // 5 from the first burn, 3 × 5 from the second, 1 from the poison.
    EXPECT_FLOAT_EQ(bot->HealthController()->GetHealth(), 100 - 5 - 15 - 1);
    EXPECT_TRUE(buffs->ContinuousDamagesDeBuffs.empty());
}

// A count of 3 gives four hits, one at once and three ticks, so health goes from 100 to 87 and
// ends at 48.
TEST_F(BuffTest, NormalDamageOverTimeHitsAtOnceThenTicks) {
    buffs->AddContinuousDamageDeBuff(std::make_shared<NormalDamageDeBuff>(13, nullptr, *bot, 3));
    battle.EchoHealth();
    EXPECT_FLOAT_EQ(bot->HealthController()->GetHealth(), 87);
    for (int i = 0; i < 60 * 4; ++i) {
        battle.world.Frame();
        battle.EchoHealth();
    }
    EXPECT_FLOAT_EQ(bot->HealthController()->GetHealth(), 100 - 4 * 13);
}

// The slow would last 10 s by itself, so the return to speed 2 comes from the death. The speed is
// back before the next frame, while the list of damage debuffs is checked after it.
TEST_F(BuffTest, DeathEndsBurnPoisonAndSlowAndSpeedReturns) {
    buffs->AddContinuousDamageDeBuff(std::make_shared<BurnDamageDeBuff>(5, nullptr, *bot, -1));
    buffs->AddContinuousDamageDeBuff(std::make_shared<PoisonDamageDeBuff>(5, nullptr, *bot, -1));
    buffs->AddSlowDownDeBuff(std::make_shared<SlowDownDeBuff>(nullptr, *bot, 0.6f, 10.0f));
    bot->CombatController->TakeDamage(200, nullptr);
    battle.EchoHealth();
    ASSERT_TRUE(bot->IsDead);
    EXPECT_FLOAT_EQ(bot->MovementSpeed, 2.0f);
    battle.world.Frame();
    EXPECT_TRUE(buffs->ContinuousDamagesDeBuffs.empty());
    EXPECT_EQ(ShownEffect(), "none");
    // Empties the sent list, so a report seen after the next three seconds could come only from a
    // tick that survived the death.
    battle.link->Clear();
    battle.world.Step(3);
    EXPECT_TRUE(battle.link->HealthSent().empty());
}

// The burn stays in the list beneath the stun, which takes over the shown effect and gives it back
// when it ends.
TEST_F(BuffTest, AStunsEntryLeavesWhenTheStunEndsAndTheEffectShownFollowsWhatRemains) {
    buffs->AddContinuousDamageDeBuff(std::make_shared<BurnDamageDeBuff>(1, nullptr, *bot, -1));
    EXPECT_EQ(ShownEffect(), "burn");
    buffs->AddContinuousDamageDeBuff(StunDebuff::Make(2, *buffs));
    EXPECT_TRUE(bot->IsStunned);
    EXPECT_EQ(ShownEffect(), "stun");
    // Ends the stun by hand before its 2 s are over; the frame that follows lets the controller
    // drop the entry.
    bot->UnLockMovementWithStun();
    battle.world.Frame();
    ASSERT_EQ(buffs->ContinuousDamagesDeBuffs.size(), 1u);
    EXPECT_EQ(buffs->ContinuousDamagesDeBuffs[0]->ContinuousDamageType,
              ContinuousDamageTypes::Burn);
    EXPECT_EQ(ShownEffect(), "burn");
    EXPECT_FALSE(bot->IsStunned);
}

// The stun sits in two lists. A reset empties the damage debuffs by the next frame but leaves
// StunDebuffs and the damage bonus as they were.
TEST_F(BuffTest, ResetLeavesTheBonusesAndTheStunsList) {
    auto d = DamageBuff::Make(0.5f, *buffs);
    auto stun = StunDebuff::Make(1, *buffs);
    buffs->AddContinuousDamageDeBuff(stun);
    buffs->ResetAllBuffs();
    battle.world.Frame();
    EXPECT_TRUE(buffs->ContinuousDamagesDeBuffs.empty());
    EXPECT_FLOAT_EQ(buffs->GetDamageBuff(), 0.5f);
    EXPECT_EQ(buffs->StunDebuffs.size(), 1u);
}

}  // namespace
}  // namespace Glimmets::PvP::testing

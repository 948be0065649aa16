#include <gtest/gtest.h>

#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using Types = PvPCharacterStateMachine::PlayerTypes;

class CombatTest : public ::testing::Test {
protected:
    BattleWorld battle;
};

TEST_F(CombatTest, AHitOnTheOwnerIsSentAndAppliedOnlyOnItsEcho) {
    auto& player = battle.MakePlayer();
    auto& enemy = battle.MakeCharacter({2, 0});
    auto& health = *player.HealthController();
    player.CombatController->TakeDamage(30, &enemy);
    auto sent = battle.link->HealthSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].u, 1);
    EXPECT_FLOAT_EQ(sent[0].hp, 70);
    EXPECT_FALSE(sent[0].hr);
    EXPECT_EQ(sent[0].r, battle.link->room);
    EXPECT_FLOAT_EQ(health.GetHealth(), 100);
    EXPECT_TRUE(player.CombatController->IsTakingDamage);
    battle.EchoHealth();
    EXPECT_FLOAT_EQ(health.GetHealth(), 70);
    EXPECT_FALSE(player.CombatController->IsTakingDamage);
    EXPECT_EQ(health.LastDamageDealer.Get(), &enemy);
}

TEST_F(CombatTest, ACharacterOwnedElsewhereSendsNothingAndDoesNotGate) {
    battle.MakePlayer();
    auto& rival = battle.MakeCharacter({2, 0}, Types::rival);
    rival.CombatController->TakeDamage(30, nullptr);
    rival.CombatController->TakeDamage(30, nullptr);
    EXPECT_TRUE(battle.link->HealthSent().empty());
    EXPECT_FALSE(rival.CombatController->IsTakingDamage);
    EXPECT_FLOAT_EQ(rival.CombatController->DamageTaken, 60);
}

}  // namespace
}  // namespace Glimmets::PvP::testing

/*
 * Checks two forms of one fighter: bolt, yo-yo and thunder in the first, static shock, yo-yo and
 * roll cage in the second. The bolt and shock share one helper that measures launch time and
 * stopping point. Effects are followed through their flight, and their private state is read to
 * catch moments such as the yo-yo's turn. The roll has no flying effect: it moves the player
 * itself, so its tests watch the player's position, collider, cage object and state, including
 * what a death does before, during and outside a roll.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/player/PvPPlayerStates.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/CharacterController.h"
#include "online/protocol/Datagrams.h"
#include "skills/kits/DovaDari/DovaDariBasicAttack.h"
#include "skills/kits/DovaDari/DovaDariBasicAttackParticle.h"
#include "skills/kits/DovaDari/DovaDariRollCageAttack.h"
#include "skills/kits/DovaDari/DovaDariStaticShockAttack.h"
#include "skills/kits/DovaDari/DovaDariStaticShockParticle.h"
#include "skills/kits/DovaDari/DovaDariThunderAttack.h"
#include "skills/kits/DovaDari/DovaDariThunderAttackParticle.h"
#include "skills/kits/DovaDari/DovaDariYoyoLightningAttack.h"
#include "skills/kits/DovaDari/DovaDariYoyoLightningAttackParticle.h"
#include "tests/skills/support/KitFixture.h"

namespace Glimmets::PvP::testing {
namespace {

using Yoyo = DovaDariYoyoLightningAttackParticle;

// The roll's clips: 0.5 s of rolling and 0.2 s of closing.
constexpr const char* kRollClip = "roll";
constexpr const char* kCloseClip = "close";
// Where a roll of Range 8 aimed 8 ahead ends: its ray rises 0.1 over the 8.
const float kRollEnd = 8 * 8 / std::sqrt(64.01f);

// Both forms put their bolt in slot 0 through this, which is what lets ExpectBolt serve either
// one.
template <class Bolt, class Effect>
SkillBase& AddBolt(engine::GameObject& form) {
    auto& bolt = form.AddComponent<Bolt>();
    SetUpSkill(bolt, SkillType::Basic, EffectPrefab<Effect>());
    return bolt;
}

SkillBase& AddYoyo(engine::GameObject& form) {
    auto& yoyo = form.AddComponent<DovaDariYoyoLightningAttack>();
    SetUpSkill(yoyo, SkillType::Primary, EffectPrefab<Yoyo>());
    return yoyo;
}

// DovaDari's first form (bolt, yo-yo, thunder) against a rival far ahead; DovaDariSecondFormTest
// swaps in the static shock and the roll cage.
class DovaDariTest : public KitTest {
protected:
    FormSkills Form() const override {
        return [](engine::GameObject& form) {
            auto& bolt = AddBolt<DovaDariBasicAttack, DovaDariBasicAttackParticle>(form);
            auto& yoyo = AddYoyo(form);
            auto& thunder = form.AddComponent<DovaDariThunderAttack>();
            SetUpSkill(thunder, SkillType::Secondary,
                       EffectPrefab<DovaDariThunderAttackParticle>());
            // Set here and not in SetUp, which the second form also runs with the roll in slot 2.
            thunder.IsSkillRangeChangeable = true;
            return std::vector<SkillBase*>{&bolt, &yoyo, &thunder};
        };
    }
    void SetUp() override {
        KitTest::SetUp();
        rival = &w.MakeTarget({2}, {0, 0, 30});
        SetStats(Skill(0), {.radius = 0.4f});
        SetStats(Skill(1), {.radius = 0.5f});
    }
    float Damage() const { return rival->CombatController->DamageTaken; }

    // A bolt aimed ahead: its launch time, then where it ends and what it deals, by case.
    void ExpectBolt(float launchAt) {
        // This first use measures the launch time only; the cases below look at the end point and
        // damage.
        Use(0, {0, 1});
        const auto launches = Launches(0, 1.5);
        ASSERT_EQ(launches.size(), 1u);
        EXPECT_NEAR(launches[0].at, launchAt, 0.02);
        struct Case {
            const char* name;
            float rivalZ;
            bool wall;
            float damage;
            float endZ;
        };
        // The bolt starts at z = 0.6 with radius 0.4. Unhindered it ends at 0.6 + 8 = 8.6. An
        // enemy at 5 with body radius 0.5 stops it at 5 - 0.5 - 0.4 = 4.1. In the last case the
        // wall's face at 0.8 and the enemy's near side at 0.7 both lie within the bolt's first
        // reach of 1.0, and the wall must win, with no damage dealt.
        for (const Case& c :
             {Case{"nothing in the way ends at its range", 30, false, 0, 8.6f},
              Case{"an enemy in line stops it", 5, false, 30, 4.1f},
              Case{"a wall with the enemy in one frame wins", 1.2f, true, 0, 0.6f}}) {
            SCOPED_TRACE(c.name);
            rival->CombatController->DamageTaken = 0;
            rival->transform().SetPosition({0, 0, c.rivalZ});
            engine::BoxCollider* wall =
                c.wall ? &w.AddWall({0, 0.5f, 0.9f}, {2, 1, 0.2f}) : nullptr;
            Use(0, {0, 1});
            w.world.Step(1.5);
            EXPECT_NEAR(Effect(0)->transform().position().z, c.endZ, 0.2);
            EXPECT_FLOAT_EQ(Damage(), c.damage);
            // Switched off so that it cannot block the bolt of a case added after this one.
            if (wall)
                wall->gameObject().SetActive(false);
        }
    }

    TestCharacter* rival = nullptr;
};

TEST_F(DovaDariTest, TheBoltLeavesAtItsLaunchTimeAndStopsAtTheFirstWallOrEnemy) {
    ExpectBolt(0.1f);  // 0.4 of a 0.25 s clip
}

TEST_F(DovaDariTest, TheYoyoHitsAnEnemyInItsLineOnTheWayOutAndBackOnly) {
    // Two enemies in line, the second just behind the first: each must take 30 on the way out and
    // 30 on the way back, so neither stops the ball nor shields the other.
    auto& near = w.MakeTarget({3}, {0, 0, 3.3f});
    rival->transform().SetPosition({0, 0, 3});
    Use(1, {0, 1});
    const auto launches = Launches(1, 3);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_FLOAT_EQ(Damage(), 60);
    EXPECT_FLOAT_EQ(near.CombatController->DamageTaken, 60);
    // Four new-hit frames, bursts at most every 0.5 s of the flight.
    const int bursts = launches[0].effect->HitExplodeParticle->playCount();
    EXPECT_GE(bursts, 1);
    EXPECT_LE(bursts, 2);
}

TEST_F(DovaDariTest, TheYoyoTurnsAtAWallAndHomesInOnItsMovingOwner) {
    // The near face is at 4.4, so a turn 0.5 before it comes at z = 3.9.
    w.AddWall({0, 0.5f, 4.5f}, {2, 1, 0.2f});
    auto& front = w.MakeTarget({3}, {0, 0, 2.5f});
    rival->transform().SetPosition({0, 0, 6});  // behind the wall
    Use(1, {0, 1});
    Yoyo* ball = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        ball = dynamic_cast<Yoyo*>(Effect(1));
        return ball && ball->_onReturningBack;
    }));
    EXPECT_NEAR(ball->transform().position().z, 3.9f, 0.25) << "turned 0.5 before the wall";
    EXPECT_EQ(ball->EndExplodeParticle->playCount(), 1);
    // Moved only after the turn, so a ball that flew back to where it was thrown from would fail
    // the distance check.
    player->transform().SetPosition({3, 0, -1});
    ASSERT_TRUE(StepUntil([&] { return !ball->IsFlying(); }, 2));
    const engine::Vector3 end = ball->transform().position();
    // Height is dropped because the ball flies above the ground while the owner stands on it.
    EXPECT_LE(engine::Vec::Distance(engine::Vector3(end.x, 0, end.z), {3, 0, -1}), 0.1f);
    // The way back still catches this enemy: the straight line from (0, 3.9) to (3, -1) passes
    // about 0.73 from it, within the ball's 0.5 plus the body's 0.5.
    EXPECT_FLOAT_EQ(front.CombatController->DamageTaken, 60);
    EXPECT_FLOAT_EQ(Damage(), 0);
}

TEST_F(DovaDariTest, AYoyoWhoseReturnNeverPullsComesHomeAtItsTimeout) {
    Use(1, {0, 1});
    Yoyo* ball = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (ball = dynamic_cast<Yoyo*>(Effect(1))) != nullptr; }));
    // A curve that is zero throughout gives no pull, which leaves the timeout as the one way home.
    // Both fields are changed on the live ball before it turns.
    ball->_returnCurve = engine::AnimationCurve::Linear(0, 0, 1, 0);
    ball->_returnTimeout = 1;
    ASSERT_TRUE(StepUntil([&] { return ball->_onReturningBack; }));
    // The two steps straddle the timeout of 1 s: 0.9 s after the turn the ball is still out, at
    // 1.1 s it must be home.
    w.world.Step(0.9);
    EXPECT_TRUE(ball->IsFlying()) << "not pulled home";
    w.world.Step(0.2);
    EXPECT_FALSE(ball->IsFlying());
    EXPECT_NEAR(ball->transform().position().z, 0, 1e-3);
    w.world.Step(1);
    EXPECT_FALSE(ball->gameObject().activeSelf()) << "back in the pool";
}

TEST_F(DovaDariTest, TheThunderStrikesWithinTwoOfItsPointASecondAfterTheLaunchAndStuns) {
    Skill(2).ContinuousDamageInfo = {1, 1, ContinuousDamageTypes::Stun};
    // Radius 5 would cover both targets. Only the one within 2 is hit, so the strike's reach does
    // not come from this stat.
    SetStats(Skill(2), {.range = 8, .radius = 5});
    // Bodies of radius 0.5: 1.9 and 2.1 from the point.
    rival->transform().SetPosition({2.4f, 0, 6});
    auto& outside = w.MakeTarget({3}, {-2.6f, 0, 6});
    Skill(2).Use(engine::Vector3(0, 0, 6));
    w.EchoSkills();
    w.world.Step(0.1 + 0.95);  // launch at 0.1 s
    EXPECT_FLOAT_EQ(Damage(), 0);
    w.world.Step(0.1);
    EXPECT_FLOAT_EQ(Damage(), 30);
    EXPECT_FALSE(rival->BuffController->StunDebuffs.empty());
    EXPECT_FLOAT_EQ(outside.CombatController->DamageTaken, 0);
}

TEST_F(DovaDariTest, TheThunderPointIsKeptWithinReachAndInsideTheMap) {
    struct Case {
        const char* name;
        float range;
        float aimZ;
        float strikeZ;
    };
    // Range 8 allows a strike at 9, one unit beyond it. By the same rule range 12 would give 13,
    // but the map's limit at 11 comes first.
    for (const Case& c : {Case{"beyond its reach", 8, 50, 9}, Case{"beyond the map", 12, 30, 11}}) {
        SCOPED_TRACE(c.name);
        SetStats(Skill(2), {.range = c.range, .cooldown = 0.1f});
        // The point arrives as an injected command and not through Use, so the limits must be
        // applied where the command is received.
        SkillInfoCommand far;
        far.u = player->Id;
        far.skillIndex = 2;
        far.targetPosZ = c.aimZ;
        w.Inject(far);
        ASSERT_TRUE(StepUntil([&] { return Effect(2) && Effect(2)->IsFlying(); }, 1));
        EXPECT_NEAR(Effect(2)->transform().position().z, c.strikeZ, 1e-3);
        // The strike falls a second after the launch; this lets it finish before the next case
        // uses the skill again.
        w.world.Step(2);
    }
}

// Inherits the rival, the radii and ExpectBolt. Tests written for the base fixture do not run
// again for this one, since gtest ties each test to the fixture it names.
class DovaDariSecondFormTest : public DovaDariTest {
protected:
    FormSkills Form() const override {
        return [](engine::GameObject& form) {
            auto& shock = AddBolt<DovaDariStaticShockAttack, DovaDariStaticShockParticle>(form);
            auto& yoyo = AddYoyo(form);
            auto& roll = form.AddComponent<DovaDariRollCageAttack>();
            SetUpSkill(roll, SkillType::Secondary, nullptr);
            roll.SecondAnimClip = kRollClip;
            roll.ThirdAnimClip = kCloseClip;
            auto* clips = form.GetComponent<engine::AnimationPlayer>();
            clips->AddClip({kRollClip, 0.5f, true, {}});
            clips->AddClip({kCloseClip, 0.2f, false, {}});
            // Both cages start hidden, so an active _currentParticle shows that a roll has put one
            // on display.
            for (auto* cage : {&roll._allyParticle, &roll._enemyParticle}) {
                *cage = &engine::GameObject::Create("cage", &form);
                (*cage)->SetActive(false);
            }
            return std::vector<SkillBase*>{&shock, &yoyo, &roll};
        };
    }
    void SetUp() override {
        DovaDariTest::SetUp();
        // The roll tests check that this controller is disabled during a roll and enabled after
        // it.
        player->CharacterController =
            &player->gameObject().AddComponent<engine::CharacterController>();
        SetStats(Skill(2), {.range = 8, .speed = 10, .radius = 1});
    }
    DovaDariRollCageAttack& Roll() { return SkillWorld::Skill<DovaDariRollCageAttack>(*player, 2); }
    void RollAhead() {
        Skill(2).Use(engine::Vector3(0, 0, 8));
        w.EchoSkills();
    }
    // Counted by a listener that the tests add themselves. gtest builds a new fixture for each
    // test, so it starts at zero.
    int completions = 0;
};

TEST_F(DovaDariSecondFormTest, TheStaticShockIsTheBoltOnAClipAtItsOwnSpeed) {
    ExpectBolt(0.2f);  // 0.4 of a 0.5 s clip
}

TEST_F(DovaDariSecondFormTest, TheRollPathBouncesOffWallsAtTheOwnersHeight) {
    player->transform().SetPosition({0, 0.3f, 0});
    auto open = Roll().GetRollPath({0, 0, 8});
    // The path is the start followed by three points. With nothing to bounce off, the end is
    // repeated to fill them.
    ASSERT_EQ(open.size(), 4u);
    EXPECT_NEAR(engine::Vec::Distance(open[0], {0, 0.3f, 0}), 0, 1e-4);
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(open[i].z, kRollEnd, 1e-3) << "the end at Range, three times";
        EXPECT_FLOAT_EQ(open[i].y, 0.3f);
    }

    w.AddWall({0, 0.5f, 5.1f}, {4, 1, 0.2f});  // its face at z = 5
    // The first leg stops at 5 - 1.5 = 3.5 and uses up 3.5 of the 8 units. The remaining 4.5 go
    // back the way it came, to z = -1.
    const auto bounced = Roll().GetRollPath({0, 0, 8});
    ASSERT_EQ(bounced.size(), 4u);
    EXPECT_NEAR(bounced[1].z, 3.5f, 0.02) << "1.5 before the wall";
    EXPECT_NEAR(bounced[2].z, 3.5f - (8 - 3.5f), 0.05) << "back with what remains";
    EXPECT_FLOAT_EQ(bounced[1].y, 0.3f);
}

TEST_F(DovaDariSecondFormTest, ARollHitsEachEnemyNearItsPathOncePlayerBodyOffWhileRolling) {
    // With Radius 1 and a body radius of 0.5 the roll reaches 1.5 to the side: this enemy at 0.5
    // is inside, the one at 3 is not.
    rival->transform().SetPosition({0.5f, 0, 4});
    auto& aside = w.MakeTarget({3}, {3, 0, 4});
    Skill(2).OnAnimationComplete.Add([this] { ++completions; });
    RollAhead();
    ASSERT_TRUE(StepUntil([&] { return Roll().IsRolling(); }, 1));
    EXPECT_FALSE(player->CharacterController->enabled());
    EXPECT_TRUE(Roll()._currentParticle->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !Roll().IsRolling(); }, 3));
    EXPECT_NEAR(player->transform().position().z, kRollEnd, 0.05);
    EXPECT_TRUE(player->CharacterController->enabled());
    EXPECT_FALSE(Roll()._currentParticle->activeSelf());
    EXPECT_FLOAT_EQ(Damage(), 30) << "once however long inside";
    EXPECT_FLOAT_EQ(aside.CombatController->DamageTaken, 0);
    // The end of the roll and the completion of the use are separate moments; the player is back
    // in free roam after the second.
    EXPECT_EQ(completions, 0);
    w.world.Step(0.12);
    EXPECT_EQ(completions, 1) << "0.1 s after the cage";
    EXPECT_TRUE(dynamic_cast<PvPPlayerFreeRoamState*>(player->CurrentState()));
}

TEST_F(DovaDariSecondFormTest, APlayerThatEndsItsRollOnAnEnemyIsNudgedOffIt) {
    // The enemy stands exactly on the end point, so the player must finish 1.5 to its side, along
    // +x.
    w.MakeTarget({3}, {0, 0, kRollEnd});
    RollAhead();
    ASSERT_TRUE(StepUntil([&] { return Roll().IsRolling(); }, 1));
    ASSERT_TRUE(StepUntil([&] { return !Roll().IsRolling(); }, 3));
    EXPECT_NEAR(engine::Vec::Distance(player->transform().position(), {1.5f, 0, kRollEnd}), 0,
                0.05);
}

TEST_F(DovaDariSecondFormTest, ADeathMidRollStopsItAtOnceAndTheUseNeverCompletes) {
    Skill(2).OnAnimationComplete.Add([this] { ++completions; });
    RollAhead();
    ASSERT_TRUE(StepUntil([&] { return player->transform().position().z > 2; }, 2));
    player->InstantKill();
    // Read before the world steps again, so the kill itself must have stopped the roll and hidden
    // the cage. One second later the player must not have moved.
    const engine::Vector3 where = player->transform().position();
    EXPECT_FALSE(Roll().IsRolling());
    EXPECT_FALSE(Roll()._currentParticle->activeSelf());
    w.world.Step(1);
    EXPECT_EQ(player->transform().position(), where);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(dynamic_cast<PvPPlayerDeadState*>(player->CurrentState()));
}

TEST_F(DovaDariSecondFormTest, ADeathOutsideARollLeavesTheBodyOnTheEnemyItStandsOn) {
    // An enemy only 0.1 away would call for a nudge at the end of a roll. No roll has run here, so
    // the body must stay put.
    w.MakeTarget({3}, {0.1f, 0, 0});
    player->InstantKill();
    w.world.Step(0.5);
    EXPECT_EQ(player->transform().position(), engine::Vector3(0.0f));
}

TEST_F(DovaDariSecondFormTest, ADeathDuringTheWindUpNeverRolls) {
    Skill(2).OnAnimationComplete.Add([this] { ++completions; });
    RollAhead();
    w.world.Step(0.1);  // of the 0.25 s wind-up
    player->InstantKill();
    // The remaining 0.15 s of wind-up and 8 units at speed 10 come to about 0.95 s, so a roll that
    // still started would have shown by now.
    w.world.Step(1.5);
    EXPECT_EQ(player->transform().position(), engine::Vector3(0.0f));
    EXPECT_FALSE(Roll()._currentParticle->activeSelf());
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace Glimmets::PvP::testing

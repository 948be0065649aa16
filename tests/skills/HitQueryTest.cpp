/*
 * Checks which targets an attack finds and what follows from finding them: flying shots, area
 * overlaps, camera shakes and lasting damage zones. Launch throws an effect straight from its
 * prefab, with no skill behind it, and gathers its reports in a list that the tests read after
 * stepping the world. The tests that go through a skill must echo the sent use before stepping,
 * because the effect plays on the echo and not on the use. The zone tests put an effect over
 * enemies, step a fifth of a second so that the zone notices them, and then read the debuff lists
 * on each enemy.
 */
#include <gtest/gtest.h>

#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "engine/camera/VirtualCamera.h"
#include "skills/effects/AttackParticlePool.h"
#include "tests/skills/support/KitFixture.h"

namespace Glimmets::PvP::testing {
namespace {

// An effect that ends its attack at once where it is thrown: its zone does the work.
class ZoneEffect : public BaseAttackParticle {
protected:
    // The move comes before the end of the attack, so the attack ends at the target and not where
    // the instance was created. Because the end is raised inside the throw, damage and listeners
    // have to be in place before ThrowParticle is called.
    void Throw(const engine::Vector3& target) override {
        transform().SetPosition(target);
        OnAttackEnd(true, false);
    }
};

class HitQueryTest : public KitTest {
protected:
    // An effect of the given kind owned by the player, thrown at target; every report it raises
    // is kept.
    template <class T>
    T& Launch(const engine::Vector3& from, const engine::Vector3& target, float radius = 2) {
        // Launch order matters: Init supplies owner and stats, the listener is added before the
        // throw so that even a report raised during it is kept, and the start position is set last
        // because the flight begins there.
        auto& object = engine::Instantiate(*EffectPrefab<T>(), w.skillParent);
        auto& effect = *object.template GetComponent<T>();
        // A copy of the skill's stats, so that the changed radius stays with this effect and does
        // not leak into slot 0 of the same test.
        auto stats = std::make_shared<SkillStatsInfo>(*Skill(0).StatsInfo());
        stats->DamageRadius = radius;
        effect.Init(*player->CombatController, stats);
        effect.OnGiveDamage.Add(
            [this](const BaseAttackParticle::Report& r) { reports.push_back(r); });
        effect.transform().SetPosition(from);
        effect.ThrowParticle(target);
        return effect;
    }

    std::vector<BaseAttackParticle::Report> reports;
};

// The wall is 0.5 deep around z 3, so its near face is at 2.75 and the shot must stop short of 3,
// with the enemy at 5 still ahead of it. The end effect playing without the hit effect shows that
// a wall counts as an end and not as a hit.
TEST_F(HitQueryTest, AWallStopsAShotAndDamagesNobodyBehindIt) {
    auto& enemy = w.MakeTarget({2}, {0, 0, 5});
    w.AddWall({0, 0.5f, 3}, {4, 1, 0.5f});
    auto& shot = Launch<ZovezoDuveAutoAttackParticle>({0, 0.5f, 0.6f}, {0, 0.5f, 8.6f});
    w.world.Step(1.5);
    EXPECT_FALSE(shot.IsFlying());
    EXPECT_LT(shot.transform().position().z, 3);
    EXPECT_EQ(shot.EndExplodeParticle->playCount(), 1);
    EXPECT_EQ(shot.HitExplodeParticle->playCount(), 0);
    EXPECT_FLOAT_EQ(enemy.CombatController->DamageTaken, 0);
}

TEST_F(HitQueryTest, AFlyingTestReportsNewTargetsOnlyAndAMissOnce) {
    // Into open space: one empty report at the end, none per frame.
    auto& miss = Launch<ZovezoDuveAutoAttackParticle>({0, 0.5f, 0.6f}, {0, 0.5f, 8.6f});
    w.world.Step(1.5);
    EXPECT_FALSE(miss.IsFlying());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].empty());

    // Two enemies side by side in the 0.5 sphere: one report with both, then nothing more.
    reports.clear();
    // Both centres lie 0.45 to the side of the flight line, less than the 0.5 radius, and at the
    // same depth. One test therefore meets the two together, and a second report would mean that
    // known targets were reported again.
    auto& a = w.MakeTarget({2}, {-0.45f, 0, 4});
    auto& b = w.MakeTarget({3}, {0.45f, 0, 4});
    Launch<ZovezoDuveAutoAttackParticle>({0, 0.5f, 0.6f}, {0, 0.5f, 8.6f});
    w.world.Step(1.5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].size(), 2u);
    // The sum covers both enemies in one check: it is 0 only if neither took damage.
    EXPECT_FLOAT_EQ(a.CombatController->DamageTaken + b.CombatController->DamageTaken, 0)
        << "the report alone deals nothing without a skill";
}

// The range is 3 around the player at the origin. The enemies at distance 2 ahead and to the left
// are hit, the one at 6 is too far, and the team mate at distance 1 is spared although it stands
// closest.
TEST_F(HitQueryTest, AreaHitsTheEnemiesInsideNotTheAllyAndBreaksEachBarrelOnce) {
    player->Team = 1;
    auto& ally = w.MakeTarget({2, 1}, {1, 0, 0});
    auto& near = w.MakeTarget({3, 2}, {0, 0, 2});
    auto& side = w.MakeTarget({4, 2}, {-2, 0, 0});
    auto& far = w.MakeTarget({5, 2}, {0, 0, 6});
    auto& barrel = w.AddBreakable({2, 0.5f, 0});
    SetStats(Skill(1), {.range = 3});

    Skill(1).Use();
    // Use only sends the command; the echo is what makes the area attack play, so without it the
    // step below would show no damage.
    w.EchoSkills();
    w.world.Step(1.5);

    EXPECT_FLOAT_EQ(near.CombatController->DamageTaken, 30);
    EXPECT_FLOAT_EQ(side.CombatController->DamageTaken, 30);
    EXPECT_FLOAT_EQ(far.CombatController->DamageTaken, 0);
    EXPECT_FLOAT_EQ(ally.CombatController->DamageTaken, 0);
    // Comparing the whole list checks count and amount together: a second break of the same barrel
    // would add another 30.
    EXPECT_EQ(barrel.hits, std::vector<float>{30});
}

TEST_F(HitQueryTest, ACharacterIsListedOnceAndTheOwnerNever) {
    auto& enemy = w.MakeTarget({2}, {0, 0, 1});
    // A second collider on the same character lets one overlap meet the enemy twice. The result
    // has to be reduced to one entry per combat controller, or damage would be dealt once per
    // collider.
    enemy.gameObject().AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    // The owner's own collider on a wall layer stops nothing of its own.
    auto& own = engine::GameObject::Create("shield", &player->gameObject());
    own.SetLayer(kWallLayer);
    own.AddComponent<engine::SphereCollider>();

    // The sphere of radius 3 is centred on the player, so the owner lies inside it too; the single
    // entry expected below shows that it was left out.
    auto found = DamageHelper::CreateOverlapSphereDamage(player->CombatController.Get(), 3,
                                                         {0, 0, 0}, kCharacterMask);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Object.Get(), enemy.CombatController.Get());
    // The same sphere is asked about twice. The shield belongs to the player, so it does not break
    // the player's skill, while the enemy's call returns true and proves that the collider is
    // there and on the mask.
    EXPECT_FALSE(DamageHelper::CheckSkillBreakOverlapSphere(player->CombatController.Get(),
                                                            {0, 0, 0}, 1, kWallMask));
    EXPECT_TRUE(DamageHelper::CheckSkillBreakOverlapSphere(enemy.CombatController.Get(), {0, 0, 0},
                                                           1, kWallMask));
}

TEST_F(HitQueryTest, OnlyTheLocalPlayersOwnSkillsShakeTheCamera) {
    auto& rig = w.world.Create("rig");
    auto& shaker = rig.AddComponent<CameraShaker>();
    shaker.Shakes[1] = {1, 1, 10};
    shaker.Shakes[3] = {1, 1, 10};
    // The shaker sits on the same object as the camera that the battle has selected.
    w.battle.cameras->SelectedCamera = &rig.AddComponent<engine::VirtualCamera>();
    auto& rival = w.MakeCharacter(ZovezoDuveForm(), {2});
    rival.transform().SetPosition({5, 0, 0});
    // Both characters get the same pair of shakes, light for the explosion and strong for damage.
    // The shaker's current value then tells a miss from a hit, and a difference between the two
    // characters can only come from who owns the skill.
    for (auto* skill : {&Skill(0), &SkillWorld::Skill<SkillBase>(rival, 0)}) {
        skill->CameraShakeTypeToExplode = CameraShakeType::light;
        skill->CameraShakeTypeToDamage = CameraShakeType::strong;
        SetStats(*skill, {});
    }

    // The command carries the rival's id, 2, and aims from its place at x 5 straight ahead to z 8,
    // so it plays as a use received from another client.
    SkillInfoCommand use;
    use.u = 2;
    use.targetPosX = 5;
    use.targetPosZ = 8;
    w.Inject(use);
    w.world.Step(1.5);
    EXPECT_EQ(shaker.Current(), CameraShakeType::none) << "a rival's miss";

    Release(0, {0, 1});
    w.EchoSkills();
    w.world.Step(1.5);
    EXPECT_EQ(shaker.Current(), CameraShakeType::light) << "the player's miss";

    // The target is added only now because it stands in the line of the shot; present earlier, it
    // would have turned the player's miss into a hit.
    w.MakeTarget({3}, {0, 0, 4});
    w.world.Step(1);
    Release(0, {0, 1});
    w.EchoSkills();
    w.world.Step(0.5);
    EXPECT_EQ(shaker.Current(), CameraShakeType::strong) << "the player's hit";
}

// Shared setup for lasting effects: a zone centred on x 5, and a count of the debuffs it leaves on
// a character.
class ZoneTest : public HitQueryTest {
protected:
    // A zone effect of the player's with the given lasting effect, thrown at the origin + 5x.
    BaseAttackParticle& Zone(ContinuousDamageTypes type, float duration = 3) {
        // The callback writes the kind and duration into the prefab, and the instance thrown here
        // is made from that prefab.
        auto& object = engine::Instantiate(*EffectPrefab<ZoneEffect>(
                                               [type, duration](ZoneEffect& e) {
                                                   e.ContinuousDamageInfo = {5, 2, type};
                                                   e.EffectDuration = duration;
                                               },
                                               true),
                                           w.skillParent);
        auto& effect = *object.GetComponent<ZoneEffect>();
        effect.Init(*player->CombatController, Skill(0).StatsInfo());
        // No skill launches this effect, so its damage is set by hand, and before the throw, which
        // already ends the attack. The burn test works out its ticks of 15 from this 30.
        effect.SetCurrentDamage(30);
        effect.ThrowParticle({5, 0, 0});
        return effect;
    }
    // Damage kinds share one list, so entries are counted by kind. Slows are kept in a list of
    // their own and are read directly by their test.
    static int Count(TestCharacter& c, ContinuousDamageTypes type) {
        const auto& list = c.BuffController->ContinuousDamagesDeBuffs;
        return static_cast<int>(std::count_if(list.begin(), list.end(), [type](const auto& b) {
            return b->ContinuousDamageType == type;
        }));
    }
};

TEST_F(ZoneTest, ABurnTicksWhileInsideAndStopsASecondAfterTheEnemyLeaves) {
    auto& enemy = w.MakeTarget({2}, {5, 0, 0});
    // The zone lasts 10 seconds and the test runs for 5.2, so the burn can only stop because the
    // enemy left.
    Zone(ContinuousDamageTypes::Burn, 10);
    w.world.Step(0.2);
    ASSERT_EQ(Count(enemy, ContinuousDamageTypes::Burn), 1);
    w.world.Step(2.0);
    const float whileInside = enemy.CombatController->DamageTaken;
    EXPECT_FLOAT_EQ(whileInside, 30) << "two ticks of ceil(30 / 2)";

    enemy.transform().SetPosition({9, 0, 0});
    w.world.Step(3.0);
    EXPECT_EQ(Count(enemy, ContinuousDamageTypes::Burn), 0);
    // One tick may still fall between leaving and the burn's end, which allows at most 30 + 15 =
    // 45.
    EXPECT_LE(enemy.CombatController->DamageTaken, whileInside + 15);
}

TEST_F(ZoneTest, DisablingTheZoneIsALeaveForEveryoneInside) {
    auto& a = w.MakeTarget({2}, {5, 0, 0.5f});
    auto& b = w.MakeTarget({3}, {5, 0, -0.5f});
    auto& zone = Zone(ContinuousDamageTypes::Slow);
    w.world.Step(0.2);
    ASSERT_EQ(a.BuffController->SlowDownDeBuffs.size(), 1u);
    EXPECT_FLOAT_EQ(a.BuffController->SlowDownDeBuffs[0]->DecreaseMovementSpeedPercent, 0.5f);
    ASSERT_EQ(b.BuffController->SlowDownDeBuffs.size(), 1u);

    // No step follows the switch-off, so the debuffs must be taken back within this call and not
    // at the next physics update.
    zone.ContinuousAttackZone->gameObject().SetActive(false);
    EXPECT_TRUE(a.BuffController->SlowDownDeBuffs.empty());
    EXPECT_TRUE(b.BuffController->SlowDownDeBuffs.empty());
    EXPECT_EQ(zone.ContinuousAttackZone->InsideCount(), 0);
}

TEST_F(ZoneTest, ALeaveTakesBackOnlyWhatThisZoneGave) {
    auto& enemy = w.MakeTarget({2}, {5, 0, 0});
    Zone(ContinuousDamageTypes::Normal, 10);
    w.world.Step(0.2);
    // Confirms that the zone's own debuff is in place first; otherwise the replacement below would
    // have nothing to replace.
    ASSERT_EQ(Count(enemy, ContinuousDamageTypes::Normal), 1);
    // A hit's own lasting effect of the same kind replaces the zone's.
    auto hit = std::make_shared<Buffs::NormalDamageDeBuff>(7, player, enemy, 3);
    enemy.BuffController->AddContinuousDamageDeBuff(hit);

    enemy.transform().SetPosition({9, 0, 0});
    w.world.Step(0.2);
    ASSERT_EQ(Count(enemy, ContinuousDamageTypes::Normal), 1);
    // The pointer is compared, not just the kind, because a leave must remove the very object the
    // zone added and not whichever debuff of that kind it finds.
    EXPECT_EQ(enemy.BuffController->ContinuousDamagesDeBuffs.back(), hit);
}

// Mate and foe stand 0.5 to either side of the zone's centre, so only their teams, 1 and 2, can
// make the difference.
TEST_F(ZoneTest, TeamMatesOfTheDealerAreNeverAffected) {
    player->Team = 1;
    auto& mate = w.MakeTarget({2, 1}, {5, 0, 0.5f});
    auto& foe = w.MakeTarget({3, 2}, {5, 0, -0.5f});
    Zone(ContinuousDamageTypes::Poison);
    w.world.Step(0.2);
    EXPECT_EQ(Count(mate, ContinuousDamageTypes::Poison), 0);
    EXPECT_EQ(Count(foe, ContinuousDamageTypes::Poison), 1);
}

}  // namespace
}  // namespace Glimmets::PvP::testing

/*
 * Checks what a bot's brain sees and which state it picks from that. A table drives the decision
 * trees of the game modes: each row builds its own world, brings the bot to a known situation,
 * asks for one decision and compares the resulting state's label. Further tests look at the parts
 * behind a decision, such as the snapshot of the surroundings, attack timing, skill range and
 * level data. The last group checks that the treasure brain's event listeners come and go with its
 * start, freeze and destruction.
 */
#include <gtest/gtest.h>

#include "battle/arena/Breakables.h"
#include "battle/arena/MapBase.h"
#include "battle/bots/PvPAICombatController.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/bots/decisions/AIDecisionMakerTreasureGameMode.h"
#include "battle/bots/decisions/CreatureDecisionMakers.h"
#include "battle/bots/states/PvPAIHoldStates.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "online/data/PvpPersistentSceneData.h"
#include "tests/battle/support/BotWorld.h"

namespace Glimmets::PvP {
namespace {

using engine::LogLevel;
using engine::Vector3;
using testing::BotWorld;
using Types = PvPCharacterStateMachine::PlayerTypes;

// A 30 x 20 floor; the bot stands at the origin. With a barrel, it lies 3 units east.
std::string Layout(bool barrel, bool wall = false) {
    // The text is left without its closing brace so that the optional parts, which begin with a
    // comma, can be appended; the brace is added on return.
    std::string text = R"({ "floor": { "center": [0, 0, 0], "size": [30, 20] },
      "spawnPoints": [ [[0, 0, 0]] ], "deathZone": { "center": [0, 0, 0], "radius": 20 })";
    if (barrel)
        text += R"(, "breakables": [ { "kind": "barrel", "center": [3, 0.5, 0],
                      "size": [1, 1, 1], "health": 100, "drop": "hp" } ])";
    // This wall covers x from -2 to 2 and z from 2 to 3, so it cuts the line from the bot at the
    // origin to a point straight north of it, such as (0, 0, 5).
    if (wall)
        text += R"(, "walls": [ { "center": [0, 1, 2.5], "size": [4, 2, 1] } ])";
    return text + "}";
}

struct Enemy {
    Vector3 position;
    bool wanted = false;
    float health = 1;  // fraction of 100
};

// The defaults describe a healthy bot that is past the peace time and free to attack. Rows are
// filled by position, so a new field belongs at the end; elsewhere it would shift the values of
// the existing rows.
struct DecisionCase {
    const char* name;
    GameModeType mode;
    std::vector<Enemy> enemies;
    const char* expected;
    bool peaceOver = true;
    bool attackAllowed = true;
    float health = 1;
    bool healing = false;
    bool barrel = false;
    bool botWanted = false;
    int carrier = -1;  // -2: the bot; otherwise an index into enemies
    Types type = Types::localAI;
};

// Frozen in place: its decisions stopped, none under way.
void Hold(PvPAIStateMachine& bot) {
    bot.SwitchState(std::make_unique<PvPAIFrozenState>(bot));
}

class DecisionTest : public ::testing::Test {
protected:
    // The order of the steps matters: characters are placed before the battle starts, time passes
    // while the bot is held, and the skills, treasure carrier and health are set last, just before
    // the one decision that is checked. An ASSERT that fails here leaves only this case, and the
    // loop goes on with the next row.
    void Run(const DecisionCase& c) {
        SCOPED_TRACE(c.name);
        BotWorld world(Layout(c.barrel), c.mode);
        auto& bot = world.MakeBot({2, 0}, c.type);
        std::vector<PvPCharacterStateMachine*> enemies;
        for (std::size_t i = 0; i < c.enemies.size(); ++i) {
            // Ids start at 10 to stay clear of the bot's 2. Enemies share team 0 with the bot and
            // still count as opponents, because team 0 means having no side.
            auto& enemy = world.battle.MakeCharacter({static_cast<int>(10 + i), 0}, Types::rival);
            enemy.transform().SetPosition(c.enemies[i].position);
            enemy.CombatController->IsWantedCharacter = c.enemies[i].wanted;
            enemy.HealthController()->UpdateHealth(100 * c.enemies[i].health, false, false);
            enemies.push_back(&enemy);
        }
        bot.CombatController->IsWantedCharacter = c.botWanted;
        world.battle.StartBattle();
        // Held while the time passes, so that nothing of the first decision lasts.
        Hold(bot);
        // 3.1 seconds take the battle past its peace time; rows about that time skip the wait.
        if (c.peaceOver)
            world.battle.world.Step(3.1);
        // Makes all three skills available, so that a cooldown cannot decide the result in place
        // of the tree.
        for (int i = 0; i < 3; ++i)
            world.SkillOf(bot, i).Ready();
        auto& maker = *bot.DecisionMaker;
        // To make the bot wait before its next attack, it performs one now. The skill is then
        // completed and made ready again, which leaves the time since the last attack as the
        // obstacle. Completing it sends the bot back to roaming, hence the second Hold.
        if (!c.attackAllowed) {
            ASSERT_TRUE(maker.AttackWithSelectedSkill(0, 30, false));
            world.SkillOf(bot, 0).Complete();
            world.SkillOf(bot, 0).Ready();
            Hold(bot);
        }
        // The event can only be fired after StartBattle, when the treasure brain has begun to
        // listen. The wanted flag is set on the carrier first, so both sources agree when the
        // decision is made.
        if (c.carrier != -1) {
            PvPCharacterStateMachine* carrier = c.carrier == -2 ? &bot : enemies.at(c.carrier);
            carrier->CombatController->IsWantedCharacter = true;
            world.battle.locator->Get<TreasureCarrierCharacterChangeEvent>()->Fire(carrier);
        }
        bot.HealthController()->UpdateHealth(100 * c.health, false, true);
        bot.HealthController()->IsHealing = c.healing;
        maker.MakeDecision();
        EXPECT_EQ(BotWorld::State(bot), c.expected);
    }
};

TEST_F(DecisionTest, EachModeDecidesByItsTree) {
    using M = GameModeType;
    const Enemy near{{5, 0, 0}};
    const Enemy wanted{{5, 0, 0}, true};
    const Enemy weak{{5, 0, 0}, false, 0.2f};
    // Many rows differ from a neighbour in one fact, which shows what that fact decides. While
    // waiting to attack, a healthy bot keeps its distance with "ComPos-1.5", but at half health it
    // escapes with "Esc NoAtt". Labels that look alike belong to different branches: "RoamTH" is
    // the peace time and "Roam TH" means nothing to break, just as "Roam-wanted", "Roam-wanted2"
    // and "Roam-Wanted" are three cases. The remoteAI row stays "Frozen" because no decision is
    // made for such a bot here.
    const DecisionCase cases[] = {
        {"default: nothing in sight", M::Deathmatch, {}, "Roam Normal"},
        {"default: waiting to attack", M::Deathmatch, {near}, "ComPos-1.5", true, false},
        {"default: waiting and hurt", M::Deathmatch, {near}, "Esc NoAtt", true, false, 0.5f},
        {"default: an object first", M::Team, {near}, "Skill-2", true, true, 1, false, true},
        {"default: fight", M::Duel, {near}, "Skill-1"},
        {"default: hurt and healing", M::Shootout, {near}, "Esc Heal", true, true, 0.6f, true},
        {"default: in the peace time", M::Deathmatch, {near}, "Roam Normal", false},
        {"default: in the peace time, hurt", M::Deathmatch, {near}, "Esc NoHP", false, true, 0.5f},
        {"contagion: fight", M::Contagion, {near}, "Skill-1"},
        {"contagion: hurt and healing", M::Contagion, {near}, "Roam Ctg", true, true, 0.6f, true},
        {"contagion: another client's",
         M::Contagion,
         {near},
         "Frozen",
         true,
         true,
         1,
         false,
         false,
         false,
         -1,
         Types::remoteAI},
        {"wanted: wanted bot flees",
         M::Wanted,
         {near},
         "EscWanted",
         true,
         true,
         1,
         false,
         false,
         true},
        {"wanted: wanted bot alone",
         M::Wanted,
         {},
         "Roam-wanted",
         true,
         true,
         1,
         false,
         false,
         true},
        {"wanted: waiting, a wanted enemy", M::Wanted, {wanted}, "ComPos-1.5", true, false},
        {"wanted: waiting, none wanted", M::Wanted, {near}, "Roam-wanted2", true, false},
        {"wanted: hunts the wanted", M::Wanted, {near, {{7, 0, 0}, true}}, "Skill-1"},
        {"wanted: finishes the weak", M::Wanted, {weak}, "Skill-1"},
        {"wanted: keeps close to the strong", M::Wanted, {near}, "ComPos-1.5"},
        {"wanted: nobody", M::Wanted, {}, "Roam-Wanted"},
        {"treasure: in the peace time", M::TreasureHunt, {near}, "RoamTH", false},
        {"treasure: the bot carries",
         M::TreasureHunt,
         {near},
         "EscWanted",
         true,
         true,
         1,
         false,
         false,
         false,
         -2},
        {"treasure: chases the carrier",
         M::TreasureHunt,
         {near},
         "Skill-1",
         true,
         true,
         1,
         false,
         false,
         false,
         0},
        {"treasure: breaks a case", M::TreasureHunt, {}, "Skill-2", true, true, 1, false, true},
        {"treasure: nothing to break", M::TreasureHunt, {}, "Roam TH"},
    };
    for (const DecisionCase& c : cases)
        Run(c);
}

class SnapshotTest : public ::testing::Test {
protected:
    // Characters are placed before StartBattle, so a snapshot taken afterwards finds them in
    // position.
    PvPCharacterStateMachine& Enemy(int id, int team, Vector3 at, Types type = Types::rival) {
        auto& enemy = world.battle.MakeCharacter({id, team}, type);
        enemy.transform().SetPosition(at);
        return enemy;
    }

    // The barrel and the wall are both present, and the bot has team 1, so team-mates can be told
    // from enemies.
    BotWorld world{Layout(true, true), GameModeType::Deathmatch};
    PvPAIStateMachine& bot = world.MakeBot({2, 1});
};

TEST_F(SnapshotTest, TheBoxHoldsLivingEnemiesIntactObjectsAndHazards) {
    // Each character tests one rule. The mate at 1 unit and the dead one at 2 would both be
    // closest if they counted, and the last one, at z = 5.5, lies just outside the box. The two
    // that remain stand 4 units away on opposite sides.
    auto& mate = Enemy(3, 1, {1, 0, 0}, Types::localAI);
    auto& first = Enemy(4, 2, {4, 0, 0});
    auto& tie = Enemy(5, 0, {-4, 0, 0});
    auto& dead = Enemy(6, 2, {2, 0, 0});
    Enemy(7, 2, {0, 0, 5.5f});
    dead.OnDeath();
    // With 40 health against the other's untouched health, this enemy becomes the weakest and the
    // other the strongest.
    first.HealthController()->UpdateHealth(40, false, false);
    auto& hazard =
        world.battle.world.Create("mine", world.skillParent).AddComponent<testing::FakeHazard>();
    hazard.transform().SetPosition({-2, 0, 1});
    world.battle.StartBattle();

    PvPAICombatState s = bot.DecisionMaker->GetCombatState();
    ASSERT_EQ(s.Enemies.size(), 2u) << "no team-mate, no dead, nobody outside 10 by 5";
    EXPECT_EQ(s.Enemies[0].Get(), &first);
    EXPECT_EQ(s.ClosestEnemy.Get(), &first) << "of equal distances the first in roster order";
    EXPECT_EQ(s.WeakestEnemy.Get(), &first);
    EXPECT_EQ(s.StrongestEnemy.Get(), &tie);
    ASSERT_EQ(s.Collectables.size(), 1u);
    ASSERT_EQ(s.SkillParticles.size(), 1u);
    EXPECT_EQ(s.SkillParticles[0].position, Vector3(-2, 0, 1));
    (void)mate;

    // A bot of team 0 sees every other living character, bots included.
    auto& loner = world.MakeBot({8, 0});
    // The new bot was made after the first start, so the battle is started again to set up its
    // brain. It then counts four: the first bot, its mate and the two enemies 4 units away, but
    // still not the dead character or the one outside the box.
    world.battle.StartBattle();
    EXPECT_EQ(loner.DecisionMaker->GetCombatState().Enemies.size(), 4u);

    // A broken object is nobody's target.
    auto* barrel = dynamic_cast<BreakableBarrel*>(world.map->BreakableMapObjectList[0].Get());
    // 500 damage is far more than the barrel's 100 health, so one hit breaks it.
    barrel->TakeDamage(500, &first);
    EXPECT_TRUE(bot.DecisionMaker->GetCombatState().Collectables.empty());
}

TEST_F(SnapshotTest, FameSetsTheBoxAndTheAttackRhythmFromOneThousand) {
    // At 15 units this enemy is outside the smaller box and inside the larger one, so the number
    // of enemies seen reveals which box is in use.
    auto& far = Enemy(3, 2, {15, 0, 0});
    for (int fame : {999, 1000, 5000}) {
        SCOPED_TRACE(fame);
        world.SetFame(fame);
        // The battle is started again for each value, after the fame is set, so that the brain
        // begins anew with it.
        world.battle.StartBattle();
        auto& maker = *bot.DecisionMaker;
        const bool full = fame >= 1000;
        EXPECT_EQ(maker.GetFameFactor(), full ? 1 : 0);
        EXPECT_EQ(maker.GetCombatState().Enemies.size(), full ? 1u : 0u);
        world.SkillOf(bot, 0).Ready();
        ASSERT_TRUE(maker.AttackWithSelectedSkill(0, 0, true));
        world.SkillOf(bot, 0).Complete();
        // The two checks fall 0.6 and 3.1 seconds after the attack. With full fame the bot may
        // attack again by the first; with less it has to wait longer, but no more than 3.1
        // seconds.
        world.battle.world.Step(0.6);
        EXPECT_EQ(maker.IsTimeToAttack(), full);
        world.battle.world.Step(2.5);
        EXPECT_TRUE(maker.IsTimeToAttack());
    }
    (void)far;
}

TEST_F(SnapshotTest, SkillsReachPastNoWallAndTheThirdWaitsWhileBotsMayEvolve) {
    auto& behind = Enemy(3, 2, {0, 0, 5});
    auto& open = Enemy(4, 2, {5, 0, 0});
    world.battle.StartBattle();
    auto& maker = *bot.DecisionMaker;
    EXPECT_FALSE(maker.IsEnemyInSkillRange(1, behind)) << "a wall stops the skill";
    // The barrel stands on the straight line to this enemy, yet the skill still reaches: walls
    // block it, breakable objects do not.
    EXPECT_TRUE(maker.IsEnemyInSkillRange(1, open));
    // The enemy is 5 units away and this skill reaches 3.5.
    EXPECT_FALSE(maker.IsEnemyInSkillRange(0, open)) << "beyond 1.5 + 2";

    // While evolving is active the third skill, index 2, is held back even though no cooldown is
    // running. The battle is started again so that the brain works with the new setting.
    world.battle.roster->IsEvolveActive = true;
    world.battle.StartBattle();
    EXPECT_FALSE(maker.IsSkillReady(2));
    // With 120 and 100 left on the other two, the third skill has the least to wait and is chosen
    // as next, although it cannot be used. Picking the next skill is therefore no promise that
    // attacking with it succeeds: the direct attempt returns false, and Attack answers -1 when no
    // skill was used.
    world.SkillOf(bot, 0).IsOnCooldown = true;
    world.SkillOf(bot, 0).RemainingCooldown = 120;
    world.SkillOf(bot, 1).IsOnCooldown = true;
    world.SkillOf(bot, 1).RemainingCooldown = 100;
    EXPECT_EQ(maker.NextSkill({0, 2, 1}), 2) << "the nearest to ready, as the third never cools";
    EXPECT_FALSE(maker.AttackWithSelectedSkill(2, 0, false));
    EXPECT_EQ(maker.Attack({2}, open, 5), -1);
}

TEST_F(SnapshotTest, LevelDataIndexesStayInTheList) {
    GameMode duel;
    duel.GameModeType = GameModeType::Duel;
    // The mode is chosen before the battle starts, because that is when the level data is picked.
    // Duel's index lies beyond a list of two, so the last entry is taken.
    PvpPersistentSceneData::SelectedMode = duel;
    world.battle.StartBattle();
    EXPECT_FLOAT_EQ(bot.DecisionMaker->AIData.SearchRange, 12) << "the last of two, for a Duel";
    // With no entries at all there is no last one to fall back on, and the brain uses the values
    // of a default AILevelData.
    bot.AiDatas.clear();
    world.battle.StartBattle();
    EXPECT_FLOAT_EQ(bot.DecisionMaker->AIData.SearchRange, AILevelData{}.SearchRange);
}

TEST_F(SnapshotTest, ABrainWithoutACreatureClassOnlyLogsWhenItWouldFight) {
    // Gives the bot the base brain itself, which has no attack of its own.
    auto& plain =
        world.MakeBot({3, 2}, Types::localAI, [](engine::GameObject& root) -> AIDecisionMaker& {
            return root.AddComponent<AIDecisionMaker>();
        });
    Enemy(4, 1, {5, 0, 0});
    // The barrel has to be broken first: with an object in reach, a bot goes for that before it
    // fights.
    dynamic_cast<BreakableBarrel*>(world.map->BreakableMapObjectList[0].Get())
        ->TakeDamage(500, nullptr);
    world.battle.StartBattle();
    Hold(plain);
    // Without this wait the bot would still be in the peace time and would not try to fight at
    // all.
    world.battle.world.Step(3.1);
    plain.DecisionMaker->MakeDecision();
    EXPECT_TRUE(world.battle.world.log().Contains(
        LogLevel::Error, "THIS LINE SHOULD NOT BE CALLED! SOMETHING IS WRONG!!"));
    EXPECT_TRUE(world.SkillOf(plain, 1).uses.empty());
}

// The one breakable object here serves as the treasure case, and the bot's team 1 makes a
// character of team 2 its opponent.
class TreasureListenerTest : public ::testing::Test {
protected:
    BotWorld world{Layout(true), GameModeType::TreasureHunt};
    PvPAIStateMachine& bot = world.MakeBot({2, 1});
};

// Counts the listeners on both events at each stage, since a leftover one would call into a brain
// that has stopped or is gone, and a doubled one would handle the same event twice.
TEST_F(TreasureListenerTest, TheTreasureBrainHearsItsEventsAgainAfterAFreezeAndLeaksNothing) {
    auto* carrierEvent = world.battle.locator->Get<TreasureCarrierCharacterChangeEvent>();
    auto* breakEvent = world.battle.locator->Get<TreasureCaseBreakEvent>();
    auto& rival = world.battle.MakeCharacter({5, 2}, Types::rival);
    rival.transform().SetPosition({4, 0, 3});
    world.battle.StartBattle();
    EXPECT_EQ(carrierEvent->ListenerCount(), 1u);
    EXPECT_EQ(breakEvent->ListenerCount(), 1u);
    world.battle.StartBattle();  // a second Init replaces the handler
    EXPECT_EQ(carrierEvent->ListenerCount(), 1u);
    EXPECT_EQ(breakEvent->ListenerCount(), 1u);

    world.battle.freeze->Fire(true);
    EXPECT_EQ(carrierEvent->ListenerCount(), 0u);
    // The peace time runs out while the bot is frozen, so that the decision below is not held back
    // by it.
    world.battle.world.Step(3.1);
    world.battle.freeze->Fire(false);
    EXPECT_EQ(carrierEvent->ListenerCount(), 1u);
    EXPECT_EQ(breakEvent->ListenerCount(), 1u);
    // Fired after the unfreeze, so only a listener that was added again can tell the brain about
    // the carrier.
    carrierEvent->Fire(&rival);
    Hold(bot);
    bot.DecisionMaker->MakeDecision();
    EXPECT_EQ(BotWorld::State(bot), "ComPos-1.5") << "it heard the new carrier";

    // The bot reference is invalid from here on; only the events, which belong to the battle, may
    // still be used.
    engine::DestroyImmediate(&bot.gameObject());
    EXPECT_EQ(carrierEvent->ListenerCount(), 0u);
    EXPECT_EQ(breakEvent->ListenerCount(), 0u);
}

// The case it was shooting at breaks while its decisions are stopped: it looks elsewhere.
TEST_F(TreasureListenerTest, ACaseBrokenWhileTheBrainWasStoppedIsNoLongerItsAim) {
    world.battle.StartBattle();
    Hold(bot);
    world.battle.world.Step(3.1);
    for (int i = 0; i < 3; ++i)
        world.SkillOf(bot, i).Ready();
    bot.DecisionMaker->MakeDecision();
    ASSERT_EQ(BotWorld::State(bot), "Skill-2") << "shooting at the case";
    world.SkillOf(bot, 1).Complete();

    // Freezing removes the brain's listeners, so it gets no event when the case breaks. After the
    // unfreeze it has to notice this from the object itself, or it would keep aiming at something
    // that is gone.
    world.battle.freeze->Fire(true);
    auto* breakable = dynamic_cast<BreakableObject*>(world.map->BreakableMapObjectList.at(0).Get());
    ASSERT_NE(breakable, nullptr);
    // 1000 damage against 100 health breaks the case in one hit, and no attacker is needed.
    breakable->TakeDamage(1000, nullptr);
    ASSERT_TRUE(breakable->IsBroken());
    world.battle.freeze->Fire(false);
    Hold(bot);
    for (int i = 0; i < 3; ++i)
        world.SkillOf(bot, i).Ready();
    bot.DecisionMaker->MakeDecision();
    EXPECT_EQ(BotWorld::State(bot), "Roam TH");
}

TEST_F(TreasureListenerTest, ABrainDestroyedBeforeItStartedGoesQuietly) {
    // The battle was never started, so the brain is destroyed without having been set up. The
    // following second gives any work still waiting the time to run and log an error.
    engine::DestroyImmediate(&bot.gameObject());
    world.battle.world.Step(1);
    EXPECT_EQ(world.battle.world.log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace Glimmets::PvP

/*
 * Exercises a bot's controllers in a small simulated battle: position datagrams for a bot of type
 * remoteAI, the evolution meter, the health bar and the choice of random points. A datagram is
 * taken in at once but takes effect when the world next runs, so those tests call Receive first,
 * then Frame or Step, and only then look at the bot. The other tests call a controller directly
 * and read its fields, advancing time only where a cooldown matters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "battle/bots/PvPAIAgentController.h"
#include "battle/bots/PvPAICombatController.h"
#include "battle/bots/PvPAIEvolutionController.h"
#include "battle/bots/PvPAIHealthController.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "engine/math/Quaternions.h"
#include "engine/navigation/NavMesh.h"
#include "tests/battle/support/BotWorld.h"

namespace Glimmets::PvP {
namespace {

using engine::LogLevel;
using engine::Vector3;
using testing::BotWorld;
using Types = PvPCharacterStateMachine::PlayerTypes;

// The floor spans -8 to 8 on both axes and the wall fills z from 4 to 8 over its whole width, so
// only z below 4 is open ground. The map clamp and random point checks below rely on these
// numbers.
constexpr const char* kFloor = R"({
  "floor": { "center": [0, 0, 0], "size": [16, 16] },
  "walls": [ { "center": [0, 1, 6], "size": [16, 2, 4] } ],
  "spawnPoints": [ [[0, 0, 0]] ],
  "deathZone": { "center": [0, 0, 0], "radius": 12 }
})";

// The command's y carries the world z. The value of u matches the id 2 given to the bot, and the
// quarter turn about the vertical axis is a valid rotation that the first test can recognise
// afterwards.
UserInfoCommand Info(float x, float z, bool moving = true, bool dead = false) {
    UserInfoCommand cmd;
    cmd.u = 2;
    cmd.x = x;
    cmd.y = z;
    const engine::Quaternion turn = engine::Quat::Euler(0, 90, 0);
    cmd.rw = turn.w;
    cmd.rx = turn.x;
    cmd.ry = turn.y;
    cmd.rz = turn.z;
    cmd.isMoving = moving;
    cmd.dead = dead;
    return cmd;
}

class BotControllerTest : public ::testing::Test {
protected:
    void Receive(const UserInfoCommand& cmd) { bot.CombatController->ProcessUserInfo(cmd); }
    Vector3 Position() const { return bot.transform().position(); }

    // Has to stay above bot: members are built in declaration order, and bot refers to an object
    // this world makes.
    BotWorld world{kFloor, GameModeType::Deathmatch};
    PvPAIStateMachine& bot = world.MakeBot({2, 0}, Types::remoteAI);
};

TEST_F(BotControllerTest, ARemoteBotJumpsFromThreeUnitsAwayAndWalksToNearerPoints) {
    world.battle.StartBattle();
    ASSERT_EQ(BotWorld::State(bot), "Frozen");
    // A reported walk is expected to run 2 units a second faster than the bot's own MovementSpeed;
    // a quarter of a second should cover a quarter of this sum.
    const float speed = bot.MovementSpeed + 2;

    // Exactly 3 units from the origin already counts as a jump and is done in one frame. The next
    // report is 2.99 units away, just under the limit, and is walked instead.
    Receive(Info(3, 0));
    world.battle.world.Frame();
    EXPECT_EQ(Position(), Vector3(3, 0, 0));
    EXPECT_NEAR(engine::Quat::Angle(bot.transform().rotation(), engine::Quat::Euler(0, 90, 0)), 0,
                0.01f);

    Receive(Info(3, 2.99f));
    world.battle.world.Step(0.25);
    EXPECT_LT(Position().z, 2.99f);
    EXPECT_NEAR(Position().z, speed * 0.25f, 0.2f);

    // A second datagram during the walk starts from where the bot is.
    const float reached = Position().z;
    Receive(Info(4, reached));
    world.battle.world.Step(2);
    EXPECT_NEAR(Position().x, 4, 1e-3f);
    EXPECT_NEAR(Position().z, reached, 1e-3f);
}

TEST_F(BotControllerTest, DatagramsAreCopiedCheckedKeptOnTheMapAndKillOnce) {
    world.battle.StartBattle();
    UserInfoCommand reused = Info(-5, -5);
    std::thread receiver([&] { Receive(reused); });  // as the datagram thread does
    // Joining first means the report was taken with x at -5, and that the two threads never touch
    // the command at the same time.
    receiver.join();
    reused.x = 5;  // the posted work has its own copy
    world.battle.world.Frame();
    EXPECT_EQ(Position(), Vector3(-5, 0, -5));

    // Point (1, 1) is about 8.5 units from the bot, so an accepted report would have moved it
    // within one frame. The unchanged position shows that a NaN and a rotation of zero length are
    // both refused.
    UserInfoCommand bad = Info(1, 1);
    bad.rx = std::numeric_limits<float>::quiet_NaN();
    Receive(bad);
    UserInfoCommand empty = Info(1, 1);
    empty.rw = empty.rx = empty.ry = empty.rz = 0;
    Receive(empty);
    world.battle.world.Frame();
    EXPECT_EQ(Position(), Vector3(-5, 0, -5));
    EXPECT_EQ(world.battle.world.log().Count(LogLevel::Error), 2);

    // Each axis is limited on its own to half the map size: 40 becomes 8 and -90 becomes -8.
    Receive(Info(40, -90));
    world.battle.world.Frame();
    EXPECT_EQ(Position(), Vector3(8, 0, -8)) << "kept on the 16 x 16 map";

    // Both reports are handled in the same frame, so the second one meets a bot that is already
    // dead and must not add a death.
    Receive(Info(8, -8, false, true));
    Receive(Info(8, -8, false, true));
    world.battle.world.Frame();
    EXPECT_EQ(BotWorld::State(bot), "Dead");
    EXPECT_EQ(world.battle.deaths.size(), 1u);

    // An alive report does not revive a bot that is dead here. It logs an error, yet its position
    // and rotation are still applied.
    Receive(Info(0, 0));
    world.battle.world.Step(0.5);
    EXPECT_TRUE(world.battle.world.log().Contains(LogLevel::Error, "Revive = 2"));
    EXPECT_TRUE(bot.IsDead);
    EXPECT_EQ(Position(), Vector3(0, 0, 0)) << "still placed and turned";

    // Revived here before its owner revives it: the owner's late "dead" is no second death.
    bot.Revive(Vector3(0, 0, 0));
    Receive(Info(0, 0, false, true));
    world.battle.world.Frame();
    EXPECT_FALSE(bot.IsDead);
    EXPECT_EQ(world.battle.deaths.size(), 1u);
    // The alive report has to be handled before the dead one for the second death to count, so
    // this also relies on queued reports keeping their order.
    Receive(Info(0, 0));
    Receive(Info(0, 0, false, true));
    world.battle.world.Frame();
    EXPECT_TRUE(bot.IsDead) << "once reported alive, a dead report kills again";
    EXPECT_EQ(world.battle.deaths.size(), 2u);
}

TEST_F(BotControllerTest, TheEvolutionMeterFillsFromDamageOnlyWhileEvolutionIsOn) {
    auto& meter =
        *dynamic_cast<PvPAIEvolutionController*>(bot.PvPCharacterEvolutionController.Get());
    auto& evolve = *bot.GlimmetController->GlimmetEvolveController;
    meter.Init(bot, evolve);
    meter.FillEvolutionBar(3000);
    EXPECT_FLOAT_EQ(meter.EvolvePoint, 0) << "\"player_evolve_active\" is off";

    world.battle.SetRemote(true, false);
    meter.FillEvolutionBar(-10);
    EXPECT_FLOAT_EQ(meter.EvolvePoint, 0);
    // Two fills of 3000 would make 6000, but the meter stops at 5000, and being full is what
    // allows the evolution.
    meter.FillEvolutionBar(3000);
    meter.FillEvolutionBar(3000);
    EXPECT_FLOAT_EQ(meter.EvolvePoint, 5000);
    EXPECT_TRUE(meter.HasEvolve);
    EXPECT_TRUE(evolve.GlimmetCanEvolve);
    meter.SetAICanEvolveCondition();
    EXPECT_FLOAT_EQ(meter.EvolvePoint, 0);
    EXPECT_FALSE(meter.HasEvolve);

    // With the second flag on as well, damage no longer fills the meter and the evolution comes
    // from EvolutionCoolDown instead: with 2 seconds it is still barred at 1.9 and allowed at 2.1.
    world.battle.SetRemote(true, true);
    evolve.GlimmetCanEvolve = false;
    bot.EvolutionCoolDown = 2;
    meter.SetAICanEvolveCondition();
    meter.FillEvolutionBar(6000);
    world.battle.world.Step(1.9);
    EXPECT_FALSE(evolve.GlimmetCanEvolve);
    world.battle.world.Step(0.2);
    EXPECT_TRUE(evolve.GlimmetCanEvolve);
    EXPECT_FLOAT_EQ(meter.EvolvePoint, 0);
}

TEST_F(BotControllerTest, HealthBarsShowTheSideAndRandomPointsLieOnTheMesh) {
    auto& health = *dynamic_cast<PvPAIHealthController*>(bot.HealthController());
    // The bar's look depends on whether the number passed in equals the bot's Team: 1 gives the
    // ally sprite, 2 the enemy one.
    bot.Team = 1;
    health.SetHealthBarVisualByLevel(1);
    EXPECT_EQ(health.HealthBarImage->sprite(), "HealthBar_Ally");
    health.SetHealthBarVisualByLevel(2);
    EXPECT_EQ(health.HealthBarImage->sprite(), "HealthBar_Enemy");

    auto& agent = *bot.AgentController;
    for (int i = 0; i < 20; ++i) {
        const Vector3 point = agent.GetRandomPosition();
        EXPECT_TRUE(engine::NavMesh::SamplePosition(point, 0.05f).has_value());
        EXPECT_LT(point.z, 4) << "never inside the wall";
    }
}

}  // namespace
}  // namespace Glimmets::PvP

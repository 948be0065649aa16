/*
 * Steps a self-play agent through its observations, rewards and episode ends inside the test
 * scene. SetUp starts the training, finds the agent in the roster and keeps its two bots: ml is
 * the learner and ai its opponent. A reward test places the opponent, sends an action or sets a
 * state, and measures what one call adds to the total. After an episode ends, the scene soon
 * replaces the pair, so the plain pointers must not be used once the world has been stepped past
 * that point.
 */
#include "battle/arena/MapBase.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/interfaces/Skill.h"
#include "devtools/agent/SelfPlayAgent.h"
#include "engine/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "online/data/PvpPersistentSceneData.h"
#include "tests/devtools/TestSceneWorld.h"

namespace Glimmets::PvP::testing {
namespace {

// A training episode set up by the test scene, its agent stepped by hand.
class SelfPlayAgentTest : public TestSceneWorld {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadTestScene());
        settings->StartMLTraining();
        // Gives the scene time to spawn the pair and bind the agent before the roster is searched.
        world.Step(0.2);
        for (const auto& [id, ref] : roster().AllPlayers)
            if (auto* found = ref->GetComponent<SelfPlayAgent>())
                agent = found;
        ASSERT_NE(agent, nullptr);
        // Keeps the agent from deciding on its own while the world is stepped, so decisions come
        // from the tests.
        agent->DecisionPeriod = 0;
        ml = agent->_ml.Get();
        ai = agent->_ai.Get();
        ASSERT_TRUE(ml && ai);
    }

    // Read from the loaded creature, so distances in the tests stay relative to whatever range its
    // first skill has.
    float Range() const { return ml->GlimmetController->Skills[0]->Range; }
    // Puts the opponent at a ground distance from the learning bot along +x.
    void PlaceOpponent(float distance) {
        const auto own = ml->transform().position();
        ai->transform().SetPosition(own + engine::Vector3(distance, 0, 0));
    }
    // Valid only while the step does not close the episode, because closing sets the total back to
    // 0 and the difference would lose its meaning.
    float RewardOf(const std::function<void()>& step) {
        const float before = agent->GetCumulativeReward();
        step();
        return agent->GetCumulativeReward() - before;
    }
    // The discrete action stays 0, so the tests vary nothing but the direction.
    ActionBuffers Move(float x, float z) { return {{x, z}, {0}}; }

    SelfPlayAgent* agent = nullptr;
    PvPAIStateMachine* ml = nullptr;
    PvPAIStateMachine* ai = nullptr;
};

TEST_F(SelfPlayAgentTest, InitBindsBothBotsAndTheirStartPoints) {
    EXPECT_EQ(agent->TestScene.Get(), settings);
    auto* map = PvpPersistentSceneData::CurrentMap.Get();
    const auto first = map->GetIndexedSpawnPoint(0, 0)->position();
    const auto second = map->GetIndexedSpawnPoint(0, 1)->position();
    // Which bot gets which start point is not fixed, so both assignments are accepted.
    EXPECT_TRUE((agent->_mlSpawnPos == first && agent->_aiSpawnPos == second) ||
                (agent->_mlSpawnPos == second && agent->_aiSpawnPos == first));
    EXPECT_NE(ml, ai);
    EXPECT_TRUE(agent->_mlAlive && agent->_aiAlive);
}

TEST_F(SelfPlayAgentTest, ObservationsAreThirtyTwoWithTheFullDistance) {
    // An offset of (3, 4, 0) is 5 long with the height included but 3 along the ground, which
    // tells the two kinds of distance apart.
    ai->transform().SetPosition(ml->transform().position() + engine::Vector3(3, 4, 0));
    agent->RequestDecision();
    const auto& seen = agent->LastObservations();
    ASSERT_EQ(seen.size(), 32u);
    EXPECT_EQ(seen[0], 6);
    EXPECT_EQ(seen[1], ml->GlimmetController->PersistentData.GlimmetId);
    EXPECT_EQ(seen[2], ai->GlimmetController->PersistentData.GlimmetId);
    EXPECT_NEAR(seen[9], 5, 1e-4) << "3D distance";
    EXPECT_FLOAT_EQ(seen[10], ml->GetHealthPercent());
}

TEST_F(SelfPlayAgentTest, ApproachIsRewardedOnlyBeyondTheFirstSkillsRange) {
    PlaceOpponent(Range() + 5);
    agent->OnActionReceived(Move(1, 0));
    // The distance is measured from where the learner stands now, and the action may have moved
    // it, so the opponent is placed again before the reward is taken.
    PlaceOpponent(Range() + 5);
    EXPECT_NEAR(RewardOf([&] { agent->GiveRewards(); }), 0.75f * 0.01f, 1e-6);
    // The last direction still points at the opponent, but within range that earns nothing.
    PlaceOpponent(Range() * 0.5f);
    EXPECT_FLOAT_EQ(RewardOf([&] { agent->GiveRewards(); }), 0);
}

TEST_F(SelfPlayAgentTest, JitterIsPenalisedOnlyAboveItsLimit) {
    // Half the range keeps the approach reward out, so any reward left comes from the jitter.
    PlaceOpponent(Range() * 0.5f);
    // The remembered directions start at zero, so the first move adds a change of 1. Repeating it
    // adds 0, and the sum stays below the limit of 2.
    agent->OnActionReceived(Move(1, 0));
    PlaceOpponent(Range() * 0.5f);
    EXPECT_FLOAT_EQ(RewardOf([&] { agent->GiveRewards(); }), 0) << "a sum of 1";
    agent->OnActionReceived(Move(1, 0));
    PlaceOpponent(Range() * 0.5f);
    EXPECT_FLOAT_EQ(RewardOf([&] { agent->GiveRewards(); }), 0) << "a sum of 0 + 1";
    agent->OnActionReceived(Move(-1, 0));
    PlaceOpponent(Range() * 0.5f);
    // Directions -1, 1, 1, 0...: 2 + 0 + 1 = 3.
    EXPECT_NEAR(RewardOf([&] { agent->GiveRewards(); }), (3 - 2) * -0.001f, 1e-6);
}

TEST_F(SelfPlayAgentTest, BothDyingInOneStepCountsBothSides) {
    PlaceOpponent(Range() * 0.5f);
    const int learner = ml->GlimmetController->PersistentData.GlimmetId;
    const int opponent = ai->GlimmetController->PersistentData.GlimmetId;
    // Ids start at 1 and table positions at 0, hence the - 1. The counts are read beforehand so
    // that the checks hold for a table that already has entries.
    const int wins = settings->scoreMatris.At(learner - 1, opponent - 1, ScoreMatrix::Win);
    const int losses = settings->scoreMatris.At(learner - 1, opponent - 1, ScoreMatrix::Loss);
    // Both flags are set before a single call, so one step sees both deaths and applies both the
    // 0.25 and the -0.1, which makes 0.15.
    ml->IsDead = ai->IsDead = true;
    EXPECT_NEAR(RewardOf([&] { agent->GiveRewards(); }), 0.25f - 0.1f, 1e-6);
    EXPECT_EQ(settings->mlScore, 1);
    EXPECT_EQ(settings->aiScore, 1);
    EXPECT_EQ(settings->scoreMatris.At(learner - 1, opponent - 1, ScoreMatrix::Win), wins + 1);
    EXPECT_EQ(settings->scoreMatris.At(learner - 1, opponent - 1, ScoreMatrix::Loss), losses + 1);
    // Thirteen characters cover the first line, its line break and the first character after it;
    // the rest of the text is left unchecked.
    EXPECT_EQ(settings->scores->text().substr(0, 13), "AI 1 - 1 ML\n0");
    EXPECT_TRUE(agent->_endEpisode);
    EXPECT_FLOAT_EQ(RewardOf([&] { agent->GiveRewards(); }), 0) << "rewards stop after a death";
}

TEST_F(SelfPlayAgentTest, AnEpisodeClosesAsInterruptedOnlyWithNoReward) {
    // The pass without reward runs first. No world step comes between the passes, so the same
    // agent is still there for the second one.
    for (bool rewarded : {false, true}) {
        if (rewarded)
            agent->AddReward(0.5f);
        agent->_endEpisode = true;
        agent->OnActionReceived(Move(0, 0));
        EXPECT_EQ(agent->LastEpisodeEnd(),
                  rewarded ? Agent::EpisodeEnd::Finished : Agent::EpisodeEnd::Interrupted);
        EXPECT_FALSE(agent->_endEpisode) << "the next episode began";
        EXPECT_FLOAT_EQ(agent->GetCumulativeReward(), 0);
    }
    // The reference turns false once the agent is destroyed, which a plain pointer could not show.
    const engine::Ref<SelfPlayAgent> old = agent;
    world.Step(0.2);
    EXPECT_FALSE(old) << "the test scene spawned a fresh pair";
}

TEST_F(SelfPlayAgentTest, AnEpisodeInWhichNobodyDiesEndsInterruptedAtTheRoundTime) {
    EXPECT_GT(agent->_episodeSeconds, 0) << "from the test scene's data";
    // Shortened before the episode is begun again, so the checks at 0.9 s and 1.1 s fall on either
    // side of the limit. The end takes effect when a decision is requested, not during the step.
    agent->_episodeSeconds = 1;
    agent->OnEpisodeBegin();
    // With a reward, the other way of ending would count as finished; running out of time does
    // not.
    agent->AddReward(0.5f);
    world.Step(0.9);
    agent->RequestDecision();
    EXPECT_EQ(agent->CompletedEpisodes(), 0);
    world.Step(0.2);
    agent->RequestDecision();
    EXPECT_EQ(agent->CompletedEpisodes(), 1);
    EXPECT_EQ(agent->LastEpisodeEnd(), Agent::EpisodeEnd::Interrupted) << "however rewarded";
    const engine::Ref<SelfPlayAgent> old = agent;
    world.Step(0.2);
    EXPECT_FALSE(old) << "the test scene spawned a fresh pair";
}

TEST_F(SelfPlayAgentTest, AnEpisodeBeginSwapsTheStartPointsAndRestoresHealth) {
    // Copied before the first begin. That begin uses the points as stored and sets the swap flag,
    // and the second one exchanges them.
    const auto mlStart = agent->_mlSpawnPos;
    const auto aiStart = agent->_aiSpawnPos;
    agent->OnEpisodeBegin();
    EXPECT_EQ(ml->transform().position(), mlStart);
    EXPECT_EQ(ai->transform().position(), aiStart);
    EXPECT_TRUE(agent->_swapPos);
    // Health is changed between the two begins, so the full value at the end is the work of the
    // second.
    ml->HealthController()->UpdateHealth(100, false, true);
    agent->OnEpisodeBegin();
    EXPECT_EQ(ml->transform().position(), aiStart);
    EXPECT_EQ(ai->transform().position(), mlStart);
    EXPECT_FLOAT_EQ(ml->GetHealthPercent(), 1);
}

TEST_F(SelfPlayAgentTest, ABeginBeforeInitChangesNothing) {
    // Loaded directly and not through the training start, so its agent has no bots bound yet.
    auto* fresh = settings->LoadML("Croco", 0);
    ASSERT_NE(fresh, nullptr);
    auto* unbound = fresh->GetComponent<SelfPlayAgent>();
    const auto position = fresh->transform().position();
    unbound->OnEpisodeBegin();
    EXPECT_FALSE(unbound->_swapPos);
    EXPECT_EQ(fresh->transform().position(), position);
}

TEST_F(SelfPlayAgentTest, ADelayedReviveOfARemovedBotDoesNothing) {
    // A learner marked as dead makes the next begin schedule a revive. The bots are removed before
    // it is due, and the step then runs past that moment, when nothing may return to the roster.
    ml->IsDead = true;
    agent->_mlAlive = false;
    agent->OnEpisodeBegin();
    settings->RemoveAllExceptPlayer();
    world.Step(0.5);
    EXPECT_TRUE(roster().AllPlayers.empty());
}

}  // namespace
}  // namespace Glimmets::PvP::testing

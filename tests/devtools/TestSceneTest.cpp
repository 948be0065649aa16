/*
 * Runs the developer's test scene as a whole: map loading, player and bot spawns, training
 * episodes, score keeping and time controls. SetUp loads the scene, then each test calls methods
 * on settings and reads the outcome from the roster, the loaded scenes, the log or the static
 * PvpPersistentSceneData. Spawning needs a map first, and frames have to pass before a loaded map
 * or a removed bot can be checked.
 */
#include <fstream>
#include <sstream>

#include "battle/arena/MapBase.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/scene/PvPControllerService.h"
#include "devtools/agent/SelfPlayAgent.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/TextLabel.h"
#include "online/data/PvpPersistentSceneData.h"
#include "tests/devtools/TestSceneWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using engine::LogLevel;

class TestSceneTest : public TestSceneWorld {
protected:
    // A fatal failure here skips the test body, so no test goes on to use settings while it is
    // null.
    void SetUp() override { ASSERT_TRUE(LoadTestScene()); }

    // A name that is not found counts as not loaded, and so does a scene that is found but has not
    // finished loading.
    bool MapLoaded(const char* name) {
        auto* scene = scenes().GetSceneByName(name);
        return scene && scene->isLoaded();
    }
};

TEST_F(TestSceneTest, TheSceneHoldsTheBattleServicesAndTheToolsPanels) {
    auto* service = PvPControllerService::Current();
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(service->MapCreator) << "no start message is set up";
    EXPECT_TRUE(roster().LearningAgentTemplate.build);
    EXPECT_TRUE(settings->SettingsPanel && settings->CombatButtons && settings->Cameras &&
                settings->cam && settings->scores && settings->ChatPanel &&
                settings->chatInputField && settings->chatText);
    // The score label starts hidden; starting a training run is what shows it.
    EXPECT_FALSE(settings->scores->gameObject().activeSelf());
    EXPECT_EQ(settings->_userData.allGlimmets.size(), 8u) << "the catalogue arrived";
    EXPECT_EQ(settings->ResultsPath, "../MLResults.txt");
}

TEST_F(TestSceneTest, LoadMapPicksEachModesMapSceneAndUnloadsThePreviousOne) {
    const std::pair<int, const char*> maps[] = {
        {6, "DuelMapScene"},      {7, "DeathmatchMapScene"},    {8, "WantedMapScene"},
        {9, "ContagionMapScene"}, {10, "TreasureHuntMapScene"}, {11, "TeamMapScene"},
        {12, "TeamMapScene"},
    };
    std::optional<std::string> previous;
    for (const auto& [mode, scene] : maps) {
        LoadMapAndWait(mode);
        EXPECT_TRUE(MapLoaded(scene)) << mode;
        // Modes 11 and 12 share TeamMapScene, so on the last pass the previous scene is also the
        // wanted one and must not be expected to be gone.
        if (previous && *previous != scene) {
            EXPECT_FALSE(MapLoaded(previous->c_str())) << mode;
        }
        ASSERT_TRUE(PvpPersistentSceneData::SelectedMode);
        EXPECT_EQ(static_cast<int>(PvpPersistentSceneData::SelectedMode->GameModeType), mode);
        EXPECT_EQ(settings->_lastMapScene, scene);
        previous = scene;
    }
    // Cleared so that the error can only come from the next call. Mode 5 has no map, and the
    // refused request must leave mode 12, from the last pass of the loop, selected.
    world.log().Clear();
    settings->LoadMap(5);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "No map for game mode 5"));
    EXPECT_EQ(static_cast<int>(PvpPersistentSceneData::SelectedMode->GameModeType), 12);
}

TEST_F(TestSceneTest, SpawnsNeedAMap) {
    settings->LoadGlimmet("Bubo");
    settings->LoadAI("Bubo");
    EXPECT_EQ(settings->LoadML("Bubo"), nullptr);
    // Count compares whole log lines, so the three spawn calls must add up to exactly three of
    // these errors, with nobody added to the roster.
    EXPECT_EQ(Count(LogLevel::Error, "Choose a map first"), 3u);
    EXPECT_TRUE(roster().AllPlayers.empty());
}

TEST_F(TestSceneTest, LoadGlimmetReplacesThePlayerAtTheFirstSpawnPoint) {
    LoadMapAndWait(7);
    auto* map = PvpPersistentSceneData::CurrentMap.Get();
    ASSERT_NE(map, nullptr);
    settings->LoadGlimmet("Bubo");
    auto* first = roster().InstantiatedPlayer.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PvpPersistentSceneData::SelectedGlimmetAssetCode, "Bubo");
    settings->LoadGlimmet("Croco");
    world.Frame();
    auto* second = roster().InstantiatedPlayer.Get();
    ASSERT_NE(second, nullptr);
    // The first player may already be destroyed, so its pointer is only compared as an address and
    // not followed.
    EXPECT_NE(second, first);
    EXPECT_EQ(roster().AllPlayers.size(), 1u);
    EXPECT_EQ(roster().AllPlayers.Find(second->Id), second);
    EXPECT_EQ(second->GlimmetController->PersistentData.AssetCode, "Croco");
    // Only x and z are compared with the spawn point, which leaves the player's height open.
    const auto spawn = map->GetIndexedSpawnPoint(0, 0)->position();
    EXPECT_FLOAT_EQ(second->transform().position().x, spawn.x);
    EXPECT_FLOAT_EQ(second->transform().position().z, spawn.z);
}

}  // namespace
}  // namespace Glimmets::PvP::testing

namespace Glimmets::PvP::testing {
namespace {

// Adds nothing to its base; the separate name groups the bot tests so that a test filter can run
// them alone.
class TestSceneBotsTest : public TestSceneTest {};

TEST_F(TestSceneBotsTest, LoadAIPlacesRuleBasedBotsBesideThePlayer) {
    LoadMapAndWait(7);
    settings->LoadGlimmet("Bubo");
    auto* map = PvpPersistentSceneData::CurrentMap.Get();
    // Read first: a random pick holds its point out of the list for a while.
    const auto spawn = map->GetIndexedSpawnPoint(0, 1)->position();
    // Croco asks for spawn index 1, the point read above. Foxie gives no index, so its position is
    // not checked.
    settings->LoadAI("Croco", 1);
    settings->LoadAI("Foxie");
    ASSERT_EQ(roster().AllPlayers.size(), 3u);
    std::vector<PvPAIStateMachine*> bots;
    // The player is in this list too; GetType gives null for it, which leaves only the bots.
    for (const auto& [id, ref] : roster().AllPlayers)
        if (auto* bot = ref->GetType<PvPAIStateMachine>()) {
            EXPECT_GE(id, 10) << "never the player's id";
            EXPECT_EQ(bot->PlayerType, PvPCombatController::PlayerTypes::localAI);
            EXPECT_EQ(bot->Team, 0);
            bots.push_back(bot);
        }
    ASSERT_EQ(bots.size(), 2u);
    // The bots are in the roster's iteration order, so this check relies on Croco, spawned first,
    // also being listed first.
    EXPECT_FLOAT_EQ(bots[0]->transform().position().x, spawn.x);
    EXPECT_FLOAT_EQ(bots[0]->transform().position().z, spawn.z);
    EXPECT_EQ(PvpPersistentSceneData::SelectedGlimmetAssetCode, "Foxie") << "the last spawn";
    EXPECT_TRUE(bots[1]->DecisionMaker && bots[1]->DecisionMaker->IsInitialized);
}

TEST_F(TestSceneBotsTest, LoadMLReturnsALearningBotWithItsAgent) {
    LoadMapAndWait(6);
    auto* bot = settings->LoadML("Croco", 0);
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->PlayerType, PvPCombatController::PlayerTypes::localML);
    EXPECT_NE(bot->GetComponent<SelfPlayAgent>(), nullptr);
    // A creature name outside the catalogue gives null even though a map is loaded.
    EXPECT_EQ(settings->LoadML("NoSuchCreature", 1), nullptr);
}

TEST_F(TestSceneBotsTest, RemoveAllExceptPlayerKeepsOnlyThePlayer) {
    LoadMapAndWait(7);
    settings->LoadGlimmet("Bubo");
    settings->LoadAI("Croco");
    auto* learner = settings->LoadML("Foxie");
    ASSERT_NE(learner, nullptr);
    auto* agent = learner->GetComponent<SelfPlayAgent>();
    // Taken while the bot is alive, because the last check needs a reference that turns false once
    // the bot is destroyed.
    const engine::Ref<PvPAIStateMachine> learnerRef = learner;
    settings->RemoveAllExceptPlayer();
    // The agent can still be read here, as the bot is not destroyed until the next frame runs.
    // Moving this check below the frame would read a destroyed component.
    EXPECT_FALSE(agent->enabled()) << "switched off before the bot goes";
    world.Frame();
    ASSERT_EQ(roster().AllPlayers.size(), 1u);
    EXPECT_EQ(roster().AllPlayers.front().second.Get(), roster().InstantiatedPlayer.Get());
    EXPECT_FALSE(learnerRef);
}

TEST_F(TestSceneBotsTest, TrainingLoadsTheDuelMapOnceAndSpawnsAFreshPairEachEpisode) {
    // Starting on the Deathmatch map makes training switch maps, so both the load of the Duel map
    // and the unload of the old one can be seen.
    LoadMapAndWait(7);
    settings->StartMLTraining();
    world.Step(0.2);
    ASSERT_TRUE(PvpPersistentSceneData::SelectedMode);
    EXPECT_EQ(PvpPersistentSceneData::SelectedMode->GameModeType, GameModeType::Duel);
    EXPECT_TRUE(MapLoaded("DuelMapScene"));
    EXPECT_FALSE(MapLoaded("DeathmatchMapScene"));
    EXPECT_FALSE(settings->SettingsPanel->activeSelf());
    EXPECT_FALSE(settings->CombatButtons->activeSelf());
    EXPECT_TRUE(settings->scores->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(settings->cam->lens().fieldOfView, 25);
    EXPECT_FLOAT_EQ(settings->cam->lens().farClipPlane, 100);
    EXPECT_EQ(settings->Cameras->transform().position(), engine::Vector3(2, 20, -15));

    // Collects the bots in the roster at the time of the call, skipping entries whose reference is
    // empty. It is called once per episode, so the two pairs can be compared.
    auto pair = [&] {
        std::vector<PvPAIStateMachine*> bots;
        for (const auto& [id, ref] : roster().AllPlayers)
            if (auto* bot = ref ? ref->GetType<PvPAIStateMachine>() : nullptr)
                bots.push_back(bot);
        return bots;
    };
    auto first = pair();
    ASSERT_EQ(first.size(), 2u);
    SelfPlayAgent* agent = nullptr;
    // The agent may sit on either bot of the pair, so both are searched.
    for (auto* bot : first)
        if (auto* found = bot->GetComponent<SelfPlayAgent>())
            agent = found;
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->TestScene.Get(), settings);
    EXPECT_TRUE(agent->_ml && agent->_ai);
    EXPECT_EQ(agent->_gameMode, 6);

    // The number of requests so far is kept instead of assuming one, so the test only depends on
    // the second start adding none.
    const std::size_t duelLoads =
        Count(LogLevel::Info, "Scene request: DuelMapScene (without the loading screen)");
    settings->StartMLTraining();
    world.Step(0.2);
    EXPECT_EQ(Count(LogLevel::Info, "Scene request: DuelMapScene (without the loading screen)"),
              duelLoads)
        << "Duel is selected: no reload";
    auto second = pair();
    ASSERT_EQ(second.size(), 2u);
    // All four combinations of new and old bot are compared, so not even one of the pair may be
    // carried over into the next episode.
    for (auto* bot : second)
        for (auto* old : first)
            EXPECT_NE(bot, old);
}

TEST_F(TestSceneBotsTest, TrainingWaitsForTheCatalogue) {
    // An empty catalogue stands for a reply that has not arrived. The 0.3 seconds below are longer
    // than the 0.2 that were enough to spawn a pair in the previous test, so an empty roster means
    // training is waiting.
    settings->_userData.allGlimmets.clear();
    settings->StartMLTraining();
    world.Step(0.3);
    EXPECT_TRUE(roster().AllPlayers.empty());
}

class TestSceneScoresTest : public TestSceneTest {};

TEST_F(TestSceneScoresTest, ARunClosesAtAHundredEpisodesAndTheLabelKeepsItsScores) {
    // 40 + 60 = 100 ends the run. The label is written with the final scores and both counters
    // then return to zero, which is why the next call prints 0 - 1 and not 40 - 61.
    settings->aiScore = 40;
    settings->mlScore = 60;
    settings->UpdateScoreText(1.5f);
    EXPECT_EQ(settings->scores->text(), "AI 40 - 60 ML\n1.5");
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "Ended with score AI: 40, ML: 60"));
    EXPECT_EQ(settings->aiScore + settings->mlScore, 0);
    settings->mlScore = 1;
    settings->UpdateScoreText(-0.25f);
    EXPECT_EQ(settings->scores->text(), "AI 0 - 1 ML\n-0.25");
}

// Binary mode keeps the line ends as they were written. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(TestSceneScoresTest, TheResultsFileSurvivesTheNextWake) {
    settings->scoreMatris.Count(1, 3, ScoreMatrix::Win);
    settings->scoreMatris.Count(8, 8, ScoreMatrix::Loss);
    settings->scoreMatris.Count(8, 8, ScoreMatrix::Loss);
    // Updating the label also writes the results file, so this call is what puts the counts above
    // on disk.
    settings->UpdateScoreText(0);
    const std::string text = ReadFile(ResultsFile());
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "Scores,Bubo,DovaDari,Croco,Foxie,ZovezoDuve,Videv,Venomeon,Voltic");
    EXPECT_EQ(text.back(), '\n');
    // Copied by value, because the original goes away with the scene.
    const ScoreMatrix written = settings->scoreMatris;

    scenes().UnloadSceneAsync("TestScene");
    world.Frames(2);
    // The old component went with its scene. Were the pointer kept, LoadTestScene could return
    // true for a reloaded scene without settings, since it only checks that the pointer is not
    // null.
    settings = nullptr;
    ASSERT_TRUE(LoadTestScene());
    EXPECT_TRUE(settings->scoreMatris == written);
    // Count takes creature ids starting at 1, while At takes indices starting at 0, so the two
    // losses counted for (8, 8) are found at (7, 7).
    EXPECT_EQ(settings->scoreMatris.At(7, 7, ScoreMatrix::Loss), 2);
}

TEST_F(TestSceneScoresTest, AMissingResultsFileLeavesTheMatrixAtZero) {
    // Nothing has written the file in this test yet, so the read made while SetUp loaded the scene
    // has already logged its error.
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Cannot read the results file"));
    EXPECT_TRUE(settings->scoreMatris == ScoreMatrix{});
}

TEST_F(TestSceneScoresTest, TimeControlsSetTheTimeScale) {
    settings->SetTime(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
    settings->SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // The state is read first, so the test holds whether the panel starts shown or hidden.
    const bool shown = settings->SettingsPanel->activeSelf();
    settings->ToggleSettingsPanel();
    EXPECT_NE(settings->SettingsPanel->activeSelf(), shown);
}

}  // namespace
}  // namespace Glimmets::PvP::testing

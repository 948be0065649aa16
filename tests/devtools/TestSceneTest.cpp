#include <fstream>
#include <sstream>

#include "battle/arena/MapBase.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/scene/PvPControllerService.h"
#include "devtools/agent/SelfPlayAgent.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/TextLabel.h"
#include "online/data/PvpPersistentSceneData.h"
#include "tests/devtools/TestSceneWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using engine::LogLevel;

class TestSceneTest : public TestSceneWorld {
protected:
    void SetUp() override { ASSERT_TRUE(LoadTestScene()); }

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
        if (previous && *previous != scene) {
            EXPECT_FALSE(MapLoaded(previous->c_str())) << mode;
        }
        ASSERT_TRUE(PvpPersistentSceneData::SelectedMode);
        EXPECT_EQ(static_cast<int>(PvpPersistentSceneData::SelectedMode->GameModeType), mode);
        EXPECT_EQ(settings->_lastMapScene, scene);
        previous = scene;
    }
    world.log().Clear();
    settings->LoadMap(5);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "No map for game mode 5"));
    EXPECT_EQ(static_cast<int>(PvpPersistentSceneData::SelectedMode->GameModeType), 12);
}

TEST_F(TestSceneTest, SpawnsNeedAMap) {
    settings->LoadGlimmet("Bubo");
    settings->LoadAI("Bubo");
    EXPECT_EQ(settings->LoadML("Bubo"), nullptr);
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
    EXPECT_NE(second, first);
    EXPECT_EQ(roster().AllPlayers.size(), 1u);
    EXPECT_EQ(roster().AllPlayers.Find(second->Id), second);
    EXPECT_EQ(second->GlimmetController->PersistentData.AssetCode, "Croco");
    const auto spawn = map->GetIndexedSpawnPoint(0, 0)->position();
    EXPECT_FLOAT_EQ(second->transform().position().x, spawn.x);
    EXPECT_FLOAT_EQ(second->transform().position().z, spawn.z);
}

}  // namespace
}  // namespace Glimmets::PvP::testing

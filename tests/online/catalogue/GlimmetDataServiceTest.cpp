/*
 * Checks the catalogue of creatures and game modes against the real content files. The fixture
 * registers the files as assets, reads them into typed lists and hands those to a
 * GlimmetDataService, which the tests then query by asset code or mode number. The lobby models
 * also depend on a start level taken from RemoteConfig at the time of the call. One test compares
 * the catalogue with the files that seed the backend, since ids and names have to agree on both
 * sides.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/paths/ContentFolder.h"
#include "engine/AssetCatalogue.h"
#include "engine/testing/TestWorld.h"
#include "foundation/services/ServiceLocator.h"
#include "online/catalogue/DataAsset.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/config/RemoteConfig.h"

namespace Glimmets {
namespace {

using PvP::Data::GlimmetDataService;

// Spelled exactly as in the content, since look-ups respect letter case.
const std::vector<std::string> kAssetCodes = {"Bubo",       "DovaDari", "Croco",    "Foxie",
                                              "ZovezoDuve", "Videv",    "Venomeon", "Voltic"};

// The catalogue filled from the content files, as the initializing scene fills it.
class GlimmetDataServiceTest : public ::testing::Test {
protected:
    // The files must be registered before ReadDataAsset asks for them by name. A file that cannot
    // be read leaves its list empty here, and the tests then fail on the counts and look-ups.
    GlimmetDataServiceTest() {
        auto& assets = world.engine().Module<engine::AssetCatalogue>();
        assets.RegisterDataFile("PvPAllGlimmets", "data/PvPAllGlimmets.json");
        assets.RegisterDataFile("GameModeData", "data/GameModeData.json");
        locator = &world.Create("ServiceLocator").AddComponent<ServiceLocator>();
        catalogue = &world.Create("GlimmetDataService").AddComponent<GlimmetDataService>();
        if (auto glimmets = ReadDataAsset<std::vector<GlimmetContent>>("PvPAllGlimmets"))
            catalogue->AllGlimmets = PvPAllGlimmets::FromContent(*glimmets);
        if (auto modes = ReadDataAsset<std::vector<GameModeData>>("GameModeData"))
            catalogue->GameModeData = std::move(*modes);
    }

    // Reads the source file directly, not through the asset catalogue, so the comparison has an
    // independent side. A missing file gives an empty stream, on which parse throws, and the test
    // fails.
    static nlohmann::json ContentFile(const std::string& name) {
        std::ifstream in(Content::ContentFolder::Source() / "data" / name);
        return nlohmann::json::parse(in);
    }
    // Sets the level as a default on the shared RemoteConfig, so no Firebase start or fetch is
    // needed.
    static void SetStartLevel(std::int64_t level) {
        RemoteConfig::GetInstance().firebase().SetDefaults(
            {{"all_glimmet_start_level_index", level}}, nullptr);
    }

    // The world holds the objects behind the two pointers below, so they are valid only as long as
    // it lives.
    engine::testing::TestWorld world;
    ServiceLocator* locator = nullptr;
    GlimmetDataService* catalogue = nullptr;
};

TEST_F(GlimmetDataServiceTest, TheContentHoldsEveryCreatureAndModeAndTheServiceNeverReportsReady) {
    // A creature or mode that could not be read would be logged, so a clean log is asked for
    // before the contents.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
    ASSERT_EQ(catalogue->GetGlimmetCount(), 8);
    std::set<int> ids;
    for (const std::string& code : kAssetCodes) {
        auto data = catalogue->GetPersistentDataWithAssetCode(code);
        ASSERT_TRUE(data) << code;
        // The set drops repeats, so its size of 8 further down proves that no two creatures share
        // an id.
        ids.insert(data->GlimmetId);
        EXPECT_GT(data->MovementSpeed, 0) << code;
        EXPECT_GT(data->HitboxRadius, 0) << code;
        EXPECT_FALSE(data->UIData.ProfileSprite.empty()) << code;
        ASSERT_EQ(data->SkillData.size(), 3u) << code;
        for (const auto& skill : data->SkillData)
            EXPECT_FALSE(skill.Name.empty() || skill.SkillSprite.empty()) << code;
    }
    EXPECT_EQ(ids.size(), 8u);
    for (int mode = 6; mode <= 12; ++mode)
        EXPECT_TRUE(catalogue->GetGameModeData(mode)) << mode;
    // Modes 6 to 12 are seven numbers. All are found above, so a size of 7 leaves no room for an
    // extra or repeated entry.
    EXPECT_EQ(catalogue->GameModeData.size(), 7u);

    locator->Resolve();
    world.Frame();
    // Neither resolving the services nor running a frame makes it ready, so nothing may wait for
    // this service to report so.
    EXPECT_FALSE(catalogue->IsReady());
}

// Goes from the backend's files to the catalogue: each entry there must be known here under the
// same id, or the same name, identifier and player count. Edit both sides together when content
// changes.
TEST_F(GlimmetDataServiceTest, TheCatalogueAgreesWithTheBackendSeed) {
    const nlohmann::json creatures = ContentFile("glimmets.json");
    for (const auto& glimmet : creatures.at("glimmets")) {
        auto data = catalogue->GetPersistentDataWithAssetCode(glimmet.at("assetCode"));
        ASSERT_TRUE(data) << glimmet.at("assetCode");
        EXPECT_EQ(data->GlimmetId, glimmet.at("id").get<int>());
    }
    const nlohmann::json modes = ContentFile("game_modes.json");
    for (const auto& mode : modes) {
        auto data = catalogue->GetGameModeData(mode.at("GameModeType").get<int>());
        ASSERT_TRUE(data) << mode.at("GameModeType");
        EXPECT_EQ(data->GameMode.GameModeIdentifier, mode.at("GameModeIdentifier"));
        EXPECT_EQ(data->GameMode.GameModeName, mode.at("GameModeName"));
        EXPECT_EQ(data->GameMode.TotalPlayerCount, mode.at("TotalPlayerCount").get<int>());
    }
}

// A different case or a trailing space is enough to miss, and a miss is an empty result, not an
// error.
TEST_F(GlimmetDataServiceTest, LookUpsMatchExactlyOrFindNothing) {
    const std::pair<std::string, std::optional<int>> creatures[] = {
        {"Croco", 3},
        {"Voltic", 8},
        {"croco", std::nullopt},
        {"Croco ", std::nullopt},
        {"", std::nullopt},
        {"Pikachu", std::nullopt},
    };
    for (const auto& [code, id] : creatures) {
        auto data = catalogue->GetPersistentDataWithAssetCode(code);
        // A miss is turned into nullopt so that hits and misses go through one comparison.
        EXPECT_EQ(data ? std::optional<int>(data->GlimmetId) : std::nullopt, id) << code;
        auto battle = catalogue->GetGlimmetWithAssetCode(code);
        // The battle entry must exist exactly when the persistent data does, and its key is built
        // from the code: "Croco" gives "PvPGlimmet_Croco".
        EXPECT_EQ(battle.has_value(), id.has_value()) << code;
        if (battle) {
            EXPECT_EQ(battle->TemplateKey, "PvPGlimmet_" + code);
        }
    }
    // 5 and 13 lie just outside the valid modes 6 to 12.
    const std::pair<int, std::optional<std::string>> modes[] = {
        {12, "Shootout"},  {6, "Duel"},        {10, "Treasure Hunt"},
        {5, std::nullopt}, {13, std::nullopt}, {0, std::nullopt},
    };
    for (const auto& [type, name] : modes) {
        auto mode = catalogue->GetGameModeData(type);
        EXPECT_EQ(mode ? std::optional<std::string>(mode->GameMode.GameModeName) : std::nullopt,
                  name)
            << type;
    }
    EXPECT_EQ(catalogue->GetGameModeData(GameModeType::Wanted)->GameMode.GameModeName, "Wanted");
}

// Only level 2 selects the Level2 model. Level 3 falls back to the plain one, as level 1 does. The
// same catalogue is asked each time, which shows that the level is read on each call and not kept
// from loading.
TEST_F(GlimmetDataServiceTest, TheLobbyModelsFollowTheRemoteStartLevel) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {1, "BaseSceneGlimmet_Foxie"},
        {2, "BaseSceneGlimmetLevel2_Foxie"},
        {3, "BaseSceneGlimmet_Foxie"},
    };
    for (const auto& [level, key] : cases) {
        SetStartLevel(level);
        auto model = catalogue->GetBaseSceneGlimmetWithAssetCode("Foxie");
        ASSERT_TRUE(model) << level;
        EXPECT_EQ(model->TemplateKey, key) << level;
        EXPECT_EQ(model->PersistentData.GlimmetId, 4);
    }
    EXPECT_FALSE(catalogue->GetBaseSceneGlimmetWithAssetCode("foxie"));
}

TEST_F(GlimmetDataServiceTest, AnAssetOfTheWrongShapeReadsAsNoneWithAnError) {
    auto& assets = world.engine().Module<engine::AssetCatalogue>();
    // GameMode should be an object but is a string here, so the JSON parses and the conversion to
    // GameModeData fails.
    assets.RegisterData("BadModes", nlohmann::json::parse(R"([{"GameMode": "Duel"}])"));
    EXPECT_FALSE(ReadDataAsset<std::vector<GameModeData>>("BadModes"));
    EXPECT_FALSE(ReadDataAsset<std::vector<GameModeData>>("Missing"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Data asset BadModes unreadable"));
}

}  // namespace
}  // namespace Glimmets

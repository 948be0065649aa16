/*
 * Loads the real content folder and checks the values the server depends on, then breaks the
 * content in one place at a time and expects an error that names the file at fault. Some cases
 * change a loaded Content in memory and call CheckContent; others build a folder on disk and go
 * through LoadContent. The last one goes through the constructor of DevServer, which has to let
 * the same ContentError out.
 */
#include "devserver/content/Content.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "content/paths/ContentFolder.h"
#include "devserver/DevServer.h"
#include "devserver/content/Catalogue.h"
#include "tests/devserver/TempFolder.h"

namespace devserver {
namespace {

TEST(ContentTest, TheSeedContentHasTheEightCreaturesAndSevenModes) {
    Content content = LoadContent(Glimmets::Content::ContentFolder::Source());
    std::vector<std::string> codes;
    for (const auto& creature : content.creatures.glimmets)
        codes.push_back(creature.assetCode);
    EXPECT_EQ(codes, (std::vector<std::string>{"Bubo", "DovaDari", "Croco", "Foxie", "ZovezoDuve",
                                               "Videv", "Venomeon", "Voltic"}));
    for (int mode = 6; mode <= 12; ++mode)
        EXPECT_TRUE(content.Mode(mode)) << mode;
    // The modes run from 6 to 12, so 5 is the nearest number below them that must find nothing.
    EXPECT_FALSE(content.Mode(5));
    // A new player starts on the mode of the tutorial's first real match.
    EXPECT_EQ(content.seed.newAccount.lastPlayedGameMode, 6);

    Catalogue catalogue(content.creatures);
    const CreatureEntry& bubo = *catalogue.Find(1);
    auto level1 = catalogue.LevelOf(bubo, 1), level2 = catalogue.LevelOf(bubo, 2);
    EXPECT_EQ(level1.hp, bubo.stats.hp);
    // Growth is a fraction of the base value, rounded to the nearest whole number: a base of 1010
    // with a growth of 0.05 would give 1060.5 and so 1061.
    EXPECT_EQ(level2.hp, static_cast<int>(std::lround(bubo.stats.hp *
                                                      (1 + content.creatures.growthPerLevel.hp))));
    // The same price is seen from both sides: what level 1 asks for the next level is what level 2
    // says it costs.
    EXPECT_EQ(level2.requiredCoin, level1.nextLevelRequiredCoin);
    EXPECT_EQ(level1.speed, level2.speed);
}

TEST(ContentTest, InconsistentContentIsRefusedWithItsFile) {
    Content content = LoadContent(Glimmets::Content::ContentFolder::Source());
    // Takes its own copy, so each case below starts from intact content and carries a single
    // defect; the file in the message then has to come from that defect.
    auto refused = [](Content broken, const std::string& file) {
        try {
            CheckContent(broken);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
    };
    Content noMode = content;
    noMode.modes.pop_back();
    refused(noMode, "game_modes.json");
    Content badStarter = content;
    badStarter.seed.newAccount.selected = 99;
    refused(badStarter, "backend_seed.json");
    Content badQuest = content;
    badQuest.quests.templates[0].MainTypes.push_back(0);
    refused(badQuest, "quest_templates.json");
    Content badTrophy = content;
    badTrophy.trophies[1].code = "42";
    refused(badTrophy, "trophy_road.json");
    EXPECT_THROW(LoadContent("/nonexistent"), ContentError);
}

// The battle server draws the treasure-hunt target from the cases the map places.
TEST(ContentTest, TreasureCasesAreCountedOnTheTreasureHuntMap) {
    namespace fs = std::filesystem;
    const fs::path source = Glimmets::Content::ContentFolder::Source();
    // Counts the cases straight from the map's JSON, without the loader, so that the two counts
    // can be compared.
    auto placed = [](const fs::path& map) {
        const auto layout = nlohmann::json::parse(std::ifstream(map));
        int cases = 0;
        for (const auto& b : layout["breakables"])
            cases += b["kind"] == "treasureCase";
        return cases;
    };
    const int sourceCases = placed(source / "maps/treasure_hunt.json");
    EXPECT_GT(sourceCases, 1);
    EXPECT_EQ(LoadContent(source).Mode(10)->battle.treasureCases, sourceCases);

    testing::TempFolder folder;
    // The data files are the real ones, while the maps folder holds only the map written below, so
    // the result depends on that map alone.
    fs::copy(source / "data", folder.Path() / "data", fs::copy_options::recursive);
    fs::create_directory(folder.Path() / "maps");
    // Each call overwrites the map of the call before. The temporary stream is closed at the end
    // of its statement, so the file is complete before the path is returned.
    auto withMap = [&](const std::string& breakables) {
        std::ofstream(folder.Path() / "maps/treasure_hunt.json")
            << R"({"name": "TreasureHunt", "breakables": [)" << breakables << "]}";
        return folder.Path();
    };
    const std::string treasureCase = R"({"kind": "treasureCase", "center": [0, 0, 0]})";
    const std::string crate = R"({"kind": "crate", "center": [0, 0, 0]})";
    // Three breakables, two of them treasure cases: the expected 2 shows that the kind is counted
    // and not the length of the list.
    EXPECT_EQ(LoadContent(withMap(treasureCase + "," + crate + "," + treasureCase))
                  .Mode(10)
                  ->battle.treasureCases,
              2);
    try {
        LoadContent(withMap(crate));
        ADD_FAILURE() << "a map without a treasure case was accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("treasure_hunt.json"), std::string::npos) << e.what();
    }
}

TEST(ContentTest, TheServerRefusesAContentFolderWithoutContentByName) {
    Settings settings;
    settings.httpPort = settings.tcpPort = settings.udpPort = 0;
    settings.contentDirectory = "/nonexistent";
    try {
        DevServer server(settings);
        ADD_FAILURE() << "started";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("'/nonexistent' has no content"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace devserver

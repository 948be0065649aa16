#include "devserver/content/Content.h"

#include <gtest/gtest.h>

#include "content/paths/ContentFolder.h"
#include "devserver/DevServer.h"
#include "devserver/content/Catalogue.h"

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
    EXPECT_FALSE(content.Mode(5));
    // A new player starts on the mode of the tutorial's first real match.
    EXPECT_EQ(content.seed.newAccount.lastPlayedGameMode, 6);

    Catalogue catalogue(content.creatures);
    const CreatureEntry& bubo = *catalogue.Find(1);
    auto level1 = catalogue.LevelOf(bubo, 1), level2 = catalogue.LevelOf(bubo, 2);
    EXPECT_EQ(level1.hp, bubo.stats.hp);
    EXPECT_EQ(level2.hp, static_cast<int>(std::lround(bubo.stats.hp *
                                                      (1 + content.creatures.growthPerLevel.hp))));
    EXPECT_EQ(level2.requiredCoin, level1.nextLevelRequiredCoin);
    EXPECT_EQ(level1.speed, level2.speed);
}

TEST(ContentTest, InconsistentContentIsRefusedWithItsFile) {
    Content content = LoadContent(Glimmets::Content::ContentFolder::Source());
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

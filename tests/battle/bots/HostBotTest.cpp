#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "battle/bots/PvPAIStateMachine.h"
#include "content/paths/ContentFolder.h"
#include "engine/math/Vectors.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "tests/battle/support/BotWorld.h"

namespace Glimmets::PvP {
namespace {

using engine::Vector3;
using testing::BotWorld;
using Types = PvPCharacterStateMachine::PlayerTypes;

std::string MapText(const char* file) {
    std::ifstream in(Content::ContentFolder::Source() / "maps" / file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The Duel map has a 4 x 1 wall at its centre, across the z axis.
TEST(HostBotTest, AHostBotGoesAroundAWallToItsEnemyAndUsesASkillThatReaches) {
    BotWorld world(MapText("duel.json"), GameModeType::Duel);
    auto& bot = world.MakeBot({2, 0});
    bot.transform().SetPosition({0, 0, -2.5f});
    auto& enemy = world.battle.MakeCharacter({3, 0}, Types::rival);
    enemy.transform().SetPosition({0, 0, 2.5f});
    for (int i = 0; i < 3; ++i)
        world.SkillOf(bot, i).autoComplete = 0.6f;
    world.battle.world.Frame();
    world.battle.StartBattle();

    const int walls = engine::LayerMask::GetMask({"Wall"});
    auto clear = [&](const Vector3& from) {
        const Vector3 up(0, 0.5f, 0);
        const Vector3 to = enemy.transform().position();
        return !engine::Physics::Raycast(from + up, to - from, engine::Vec::Distance(from, to),
                                         walls);
    };
    EXPECT_FALSE(clear(bot.transform().position())) << "the wall stands between them";

    bool reached = false;
    for (int step = 0; step < 25 * 10 && !reached; ++step) {
        world.battle.world.Step(0.1);
        for (int i = 1; i < 3; ++i)
            for (const Vector3& from : world.SkillOf(bot, i).usedFrom)
                reached = reached || (clear(from) && engine::Vec::Distance(
                                                         from, enemy.transform().position()) <= 8);
    }
    EXPECT_TRUE(reached) << "no aimed skill use with the enemy in sight and in reach";
    EXPECT_FALSE(std::abs(bot.transform().position().x) < 2 &&
                 std::abs(bot.transform().position().z) < 0.5f)
        << "walked through the wall";
}

}  // namespace
}  // namespace Glimmets::PvP

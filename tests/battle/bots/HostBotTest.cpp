#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "battle/arena/BreakableObject.h"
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

// The Duel map has a 4 x 1 wall at its centre, across the z axis. Its breakables are broken
// first: the bot would go for them, and the test's skills hit nothing.
TEST(HostBotTest, AHostBotGoesAroundAWallToItsEnemyAndUsesASkillThatReaches) {
    BotWorld world(MapText("duel.json"), GameModeType::Duel);
    for (const auto& object : world.map->BreakableMapObjectList)
        dynamic_cast<BreakableObject&>(*object).TakeDamage(10000, nullptr);
    world.SetFame(1000);  // the widest scan: the bot keeps its enemy in sight while it roams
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

    // A use at the enemy (aimed at it, as it stands still there is no lead; or at the skill's
    // own target, the nearest enemy) from where the skill reaches it.
    auto usedInReach = [&](testing::ScriptedSkill& skill) {
        for (std::size_t k = 0; k < skill.uses.size(); ++k)
            if ((!skill.uses[k] || *skill.uses[k] == enemy.transform().position()) &&
                clear(skill.usedFrom[k]) &&
                engine::Vec::Distance(skill.usedFrom[k], enemy.transform().position()) <=
                    std::min(10.0f, skill.Range + 2))
                return true;
        return false;
    };
    bool reached = false;
    for (int step = 0; step < 25 * 10 && !reached; ++step) {
        world.battle.world.Step(0.1);
        for (int i = 0; i < 3; ++i)
            reached = reached || usedInReach(world.SkillOf(bot, i));
    }
    EXPECT_TRUE(reached) << "no skill use at the enemy with it in sight and in reach";
    EXPECT_FALSE(std::abs(bot.transform().position().x) < 2 &&
                 std::abs(bot.transform().position().z) < 0.5f)
        << "walked through the wall";
}

}  // namespace
}  // namespace Glimmets::PvP

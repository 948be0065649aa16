/*
 * Tests the devtools area damage skill in both ways a use can run: played at once, or held until
 * the battle server's echo. A bool parameter goes to both SkillWorld and Echo(), so one test body
 * serves both. Uses are started through the first skill joystick's events and observed through the
 * log, the cooldown, the player's state and the particle pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/characters/player/PvPPlayerStates.h"
#include "devtools/behaviours/AreaDamageTestSkill.h"
#include "skills/effects/AttackParticlePool.h"
#include "tests/skills/support/KitFixture.h"

namespace Glimmets::PvP::testing {
namespace {

// ZovezoDuve's shot with the test skill in both skill slots.
FormSkills TestSkillForm() {
    return [](engine::GameObject& form) {
        auto& shot = form.AddComponent<ZovezoDuveAutoAttack>();
        SetUpSkill(shot, SkillType::Basic, EffectPrefab<ZovezoDuveAutoAttackParticle>());
        // The order counts: the shot is at index 0 and the test skills follow, so skill() finds
        // the primary one at index 1.
        std::vector<SkillBase*> skills{&shot};
        for (SkillType slot : {SkillType::Primary, SkillType::Secondary}) {
            auto& test = form.AddComponent<AreaDamageTestSkill>();
            SetUpSkill(test, slot, EffectPrefab<ZovezoDuveGroundSlamAttackParticle>());
            skills.push_back(&test);
        }
        return skills;
    };
}

// The test skill in "TestScene", where uses play at once (true), and in a battle, where they
// wait for the battle server's echo (false).
class AreaDamageTestSkillTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        player = &w.MakePlayer(TestSkillForm());
        SetStats(skill(), {.cooldown = 2});
        w.battle.StartBattle();
    }

    AreaDamageTestSkill& skill() { return SkillWorld::Skill<AreaDamageTestSkill>(*player, 1); }
    // The cast gives null for any other state, so this is true only while a use is under way.
    bool InSkillUse() const {
        return dynamic_cast<PvPPlayerSkillUseState*>(player->CurrentState()) != nullptr;
    }
    long Logged() const {
        const auto entries = w.world.log().Entries();
        return std::count_if(entries.begin(), entries.end(), [](const engine::LogEntry& e) {
            return e.level == engine::LogLevel::Info && e.text == "test skill used";
        });
    }
    // A tap of the skill's joystick: an automatic use.
    void Tap() { w.battle.skillJoysticks[0]->OnValueSet.Fire(engine::Vector2(0.0f)); }
    // In the test scene a use has already played, so there is nothing to echo.
    void Echo() {
        if (!GetParam())
            w.EchoSkills();
    }

    SkillWorld w{GetParam()};
    PvPPlayerStateMachine* player = nullptr;
};

TEST_P(AreaDamageTestSkillTest, AnAutomaticUseLogsAndEndsWithoutLaunching) {
    Tap();
    // The log entry and the cooldown come with the tap itself, before any echo.
    EXPECT_EQ(Logged(), 1);
    EXPECT_TRUE(skill().IsOnCooldown);
    EXPECT_TRUE(InSkillUse());
    // Only a battle sends the use to the server.
    EXPECT_EQ(w.SkillsSent().size(), GetParam() ? 0u : 1u);

    Echo();
    w.world.Frames(3);
    EXPECT_FALSE(InSkillUse()) << "the use ends as it plays, long before the fail-safe";
    EXPECT_EQ(skill().AttackParticlePool()->CountAll(), 0) << "nothing is launched";

    // Three frames are far less than the cooldown of 2 seconds.
    Tap();
    EXPECT_EQ(Logged(), 1) << "a use refused while cooling logs nothing";
    // Just past the cooldown, so the next tap is accepted.
    w.world.Step(2.1);
    Tap();
    EXPECT_EQ(Logged(), 2);
}

TEST_P(AreaDamageTestSkillTest, AnAimedUseDoesNotLog) {
    // A direction is held and then released, which makes the use aimed. It still starts the
    // cooldown.
    w.battle.skillJoysticks[0]->OnValueChanged.Fire({0, 1});
    w.battle.skillJoysticks[0]->OnValueSet.Fire({0, 1});
    EXPECT_TRUE(skill().IsOnCooldown);
    EXPECT_EQ(Logged(), 0);
}

// Bool() runs each test with false and true, named "Battle" and "TestScene".
INSTANTIATE_TEST_SUITE_P(Scenes, AreaDamageTestSkillTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TestScene" : "Battle"; });

}  // namespace
}  // namespace Glimmets::PvP::testing

#pragma once

#include <gtest/gtest.h>

#include "skills/kits/ZovezoDuve/ZovezoDuveAutoAttack.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveAutoAttackParticle.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveGroundSlam.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveGroundSlamAttackParticle.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveRock.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveRockThrow.h"
#include "tests/skills/support/SkillWorld.h"

namespace Glimmets::PvP::testing {

// The numbers a test gives a skill in place of the level data.
struct Stats {
    float range = 8;
    float speed = 10;
    float damage = 30;
    float radius = 2;
    float cooldown = 1;
};

inline void SetStats(SkillBase& skill, const Stats& stats) {
    skill.Range = stats.range;
    skill.Speed = stats.speed;
    skill.Damage = stats.damage;
    skill.Radius = stats.radius;
    skill.Cooldown = stats.cooldown;
    skill.SetSkillInfo();
}

// ZovezoDuve's three skills on one form: the shot, the slam and the rock.
inline FormSkills ZovezoDuveForm() {
    return [](engine::GameObject& form) {
        auto& shot = form.AddComponent<ZovezoDuveAutoAttack>();
        SetUpSkill(shot, SkillType::Basic, EffectPrefab<ZovezoDuveAutoAttackParticle>());
        auto& slam = form.AddComponent<ZovezoDuveGroundSlam>();
        SetUpSkill(slam, SkillType::Primary, EffectPrefab<ZovezoDuveGroundSlamAttackParticle>());
        auto& rock = form.AddComponent<ZovezoDuveRockThrow>();
        SetUpSkill(rock, SkillType::Secondary, EffectPrefab<ZovezoDuveRock>([](ZovezoDuveRock& r) {
                       r._height = 3;
                       r.ThrowTime = 0;
                   }));
        return std::vector<SkillBase*>{&shot, &slam, &rock};
    };
}

// A two-character battle: the local player with ZovezoDuve's kit at the origin facing +z and a
// rival (id 2) whose creature carries the same kit.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = &w.MakePlayer(ZovezoDuveForm());
        for (int slot = 0; slot < 3; ++slot)
            SetStats(Skill(slot), {});
        w.battle.StartBattle();
    }

    SkillBase& Skill(int slot) { return SkillWorld::Skill<SkillBase>(*player, slot); }
    // Frames until pred holds, at most seconds; true when it held.
    template <class Pred>
    bool StepUntil(Pred pred, double seconds = 5) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (pred())
                return true;
            w.world.Frame();
        }
        return pred();
    }
    // A joystick release of the slot's joystick with the stick at drag.
    void Release(int slot, engine::Vector2 drag) {
        FakeTargetingJoystick* joystick =
            slot == 0 ? w.battle.autoAttack : w.battle.skillJoysticks[slot - 1];
        if (drag != engine::Vector2(0.0f))
            joystick->OnValueChanged.Fire(drag);
        joystick->OnValueSet.Fire(drag);
    }

    SkillWorld w;
    PvPPlayerStateMachine* player = nullptr;
};

}  // namespace Glimmets::PvP::testing

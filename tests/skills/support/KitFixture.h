#pragma once

#include <gtest/gtest.h>

#include <map>
#include <vector>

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

// A battle with the local player at the origin facing +z, carrying the kit of Form().
class KitTest : public ::testing::Test {
protected:
    virtual FormSkills Form() const { return ZovezoDuveForm(); }

    void SetUp() override {
        player = &w.MakePlayer(Form());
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

    // The effects the slot's skill has made, in the order they were made.
    std::vector<BaseAttackParticle*> Effects(int slot) {
        std::vector<BaseAttackParticle*> made;
        for (int i = 0; i < w.skillParent->childCount(); ++i) {
            auto* effect =
                w.skillParent->GetChild(i).gameObject().GetComponent<BaseAttackParticle>();
            if (effect && effect->SkillStatsInfo->Skill == &Skill(slot))
                made.push_back(effect);
        }
        return made;
    }
    BaseAttackParticle* Effect(int slot) {
        auto made = Effects(slot);
        return made.empty() ? nullptr : made.front();
    }
    // Every launch of the slot's effects over seconds, with its time after
    // the call and where it ended.
    struct Launch {
        BaseAttackParticle* effect;
        float at;
        engine::Vector3 end;
    };
    std::vector<Launch> Launches(int slot, double seconds = 3) {
        const float start = engine::Time::time();
        std::map<BaseAttackParticle*, std::size_t> flying;
        std::vector<Launch> launches;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            w.world.Frame();
            for (auto* effect : Effects(slot)) {
                auto at = flying.find(effect);
                if (effect->IsFlying() && at == flying.end()) {
                    flying[effect] = launches.size();
                    launches.push_back({effect, engine::Time::time() - start, {}});
                } else if (!effect->IsFlying() && at != flying.end()) {
                    launches[at->second].end = effect->transform().position();
                    flying.erase(at);
                }
            }
        }
        return launches;
    }
    // Uses the slot's skill by the joystick with the stick at drag and echoes it.
    void Use(int slot, engine::Vector2 drag) {
        Release(slot, drag);
        w.EchoSkills();
    }

    SkillWorld w;
    PvPPlayerStateMachine* player = nullptr;
};

}  // namespace Glimmets::PvP::testing

#pragma once

#include "engine/math/AnimationCurve.h"
#include "skills/indicators/TrajectoryTelemetry.h"
#include "tutorial/effects/TutorialBaseAttackParticle.h"
#include "tutorial/skills/TutorialProjectileSkill.h"

namespace Glimmets::PvP::Tutorial {

// ZovezoDuve's rock throw: a rock lobbed onto the aim point, clamped to the arena.
class TutorialZovezoDuveRockThrow : public TutorialProjectileSkill {
public:
    engine::Ref<TrajectoryTelemetry> _trajectoryTelemetry;

    void Init(TutorialCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
              SkillTeam skillTeam) override;
    void SendProjectile(const engine::Vector3& targetPos) override;
    // The aim point's x and z clamped to MapSize, its height kept.
    engine::Vector3 ClampToMap(const engine::Vector3& target) const;
};

// The rock: harmless for its first 0.25 s, through walls for its first 0.4 s, then it explodes
// at the first wall, the first new hit or its target, hitting everyone within DamageRadius.
class TutorialZovezoDuveRock : public TutorialBaseAttackParticle {
public:
    static constexpr float kHarmless = 0.25f;
    static constexpr float kThroughWalls = 0.4f;
    float _height = 3;
    engine::AnimationCurve _animationCurve;  // linear when empty
    float ThrowTime = 0;

    void ThrowParticle(const engine::Vector3& targetPos) override;
    void Update() override;
    void Explode();

private:
    bool _inFlight = false;
};

}  // namespace Glimmets::PvP::Tutorial

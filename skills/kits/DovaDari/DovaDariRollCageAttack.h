#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/animation/AnimationLayer.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "skills/base/OwnerDeathWatch.h"
#include "skills/base/ProjectileSkill.h"
#include "skills/effects/DamageHelper.h"

namespace Glimmets::PvP {

class PvPPlayerStateMachine;

// DovaDari rolls inside a cage along a path that bounces off walls, hitting each enemy within
// Radius once per roll: a wind-up clip, the roll (the local player's collider and navigation
// obstacle off), a closing clip, then the use completes 0.1 s after the cage is gone. The
// owner's death during a roll ends it at once, and the use then ends without completing.
class DovaDariRollCageAttack : public ProjectileSkill {
public:
    static constexpr float kPathHeight = 0.1f;
    static constexpr float kPathRise = 0.1f;
    static constexpr float kLastNodeClearance = 0.5f;
    static constexpr float kLastNodeRadius = 0.6f;
    static constexpr float kLastNodeOffset = 1.25f;
    static constexpr float kOverlapRadius = 0.2f;
    static constexpr float kNudgeRadius = 0.5f;
    static constexpr float kNudgeOffset = 1.5f;
    static constexpr float kDoneDelay = 0.1f;
    static constexpr int kPathResolution = 10;

    engine::Ref<engine::GameObject> _allyParticle;
    engine::Ref<engine::GameObject> _enemyParticle;
    engine::Ref<engine::GameObject> _currentParticle;
    float _reflectOffset = 1.5f;
    int _pathNodeNumber = 3;
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::string SecondAnimClip;  // rolling
    std::string ThirdAnimClip;   // closing

    void Init(PvPCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
              SkillTeam team) override;
    void OnDestroy() override;
    void Update() override;

    // The roll's nodes from the owner towards targetPos, bounced off walls, at the owner's height.
    std::vector<engine::Vector3> GetRollPath(const engine::Vector3& targetPos) const;
    bool IsRolling() const { return _isRolling; }

protected:
    void PlayUse(const engine::Vector3& targetPos) override;

private:
    void OnDeath();
    void StartRoll(const std::vector<engine::Vector3>& rollPath, int use);
    void CloseCage(int use);
    void SetDamageEnemiesOnRollPath();
    void StopRoll(int use);
    // The cage away and the local player's body back; false when no roll was running.
    bool EndRoll();
    void SetBodyEnabled(bool enabled);
    void CheckCollisionWithEnemyAndChangePosition();
    void OnAnimationDone(int use);
    engine::AnimationLayer* BaseLayer() const;

    engine::Tween _rollTween;
    engine::Tween _doneCall;
    bool _isRolling = false;
    // The local player's character, whose controller and navigation obstacle a roll switches off.
    engine::Ref<PvPPlayerStateMachine> _player;
    std::vector<DamageableRef> _damagedEnemiesList;
    OwnerDeathWatch _deathWatch;
};

}  // namespace Glimmets::PvP

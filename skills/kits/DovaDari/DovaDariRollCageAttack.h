#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/animation/AnimationLayer.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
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
    // A test for a spot that is taken (the sphere of radius test), and the search for a free
    // one: a sphere of radius radius on a circle of radius offset around it.
    struct FreeSpot {
        float test;
        float radius;
        float offset;
    };
    static constexpr FreeSpot kLastNode{0.5f, 0.6f, 1.25f};  // off the walls
    static constexpr FreeSpot kLanding{0.2f, 0.5f, 1.5f};    // off an enemy, after the roll
    static constexpr float kPathHeight = 0.1f;               // the rays' start and rise
    static constexpr int kPathResolution = 10;
    static constexpr float kDoneDelay = 0.1f;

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
    // The 1 + nodeCount nodes of a roll from origin towards targetPos with range of reach, each
    // bounce reflectOffset short of its wall and the last node moved off a wall it touches.
    static std::vector<engine::Vector3> RollPath(const engine::Vector3& origin,
                                                 const engine::Vector3& targetPos, float range,
                                                 int nodeCount, float reflectOffset,
                                                 engine::LayerMask walls);
    bool IsRolling() const { return _isRolling; }

protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    void OnOwnerDeath() override;

private:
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
};

}  // namespace Glimmets::PvP

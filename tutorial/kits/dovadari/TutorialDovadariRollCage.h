#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tween.h"
#include "tutorial/skills/TutorialProjectileSkill.h"
#include "tutorial/telemetry/TutorialReflectTelemetry.h"

namespace Glimmets::PvP::Tutorial {

// DovaDari's roll cage: after its clip the creature rolls along a path that bounces off walls,
// damaging each enemy it rolls through once per roll (the player's collider and navigation
// obstacle off meanwhile), lands with a second clip and is moved off an enemy it ends on. The
// use completes on the tween update after the landing.
class TutorialDovadariRollCage : public TutorialProjectileSkill {
public:
    static constexpr int kPathResolution = 10;

    float _reflectOffset = 1.5f;
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::string SecondAnimClip;  // rolling
    std::string ThirdAnimClip;   // landing
    engine::Ref<TutorialReflectTelemetry> _telemetry;
    engine::Ref<engine::GameObject> _rollFx;  // shown while rolling
    int _pathNodeNumber = 3;

    void Init(TutorialCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
              SkillTeam skillTeam) override;
    void SendProjectile(const engine::Vector3& targetPos) override;
    // The 1 + _pathNodeNumber nodes from the owner towards targetPos, at the owner's height.
    std::vector<engine::Vector3> GetRollPath(const engine::Vector3& targetPos) const;
    void StartRoll(const std::vector<engine::Vector3>& rollPath);
    // Damages the enemies within Radius that this roll has not damaged yet.
    void SetDamageEnemiesOnRollPath();
    // Moves the owner 1.5 aside when it ended the roll on an enemy.
    void CheckCollisionWithEnemyAndChangePosition();
    void StopRoll();
    using TutorialSkill::OnUsageComplete;
    void OnUsageComplete();
    bool IsRolling() const { return _isRolling; }

    void Update() override;
    void OnDestroy() override;

private:
    // The clip on the owner's whole-body layer, then done at its end; done at once without it.
    void PlayWholeBody(const std::string& clip, std::optional<float> speed,
                       std::function<void()> done);
    void SetBodyEnabled(bool enabled);

    engine::Ref<engine::CharacterController> _characterController;
    engine::Ref<engine::NavMeshObstacle> _navMeshObstacle;
    // Compared only, never called: the hit memory of the roll under way.
    std::vector<const ITutorialDamageable*> _damagedEnemiesList;
    bool _isRolling = false;
    engine::Tween _rollTween;
};

}  // namespace Glimmets::PvP::Tutorial

#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

class PvPPlayerStateMachine;

// Bubo flies an arc (its middle _flyHeight high) onto the target, kept inside the map and off
// walls, at Speed × 1.25 on unscaled time, and a blast 0.1 s after landing hits around it. The
// owner's death mid-flight stops the flight with no blast and lets the ground lock act again.
class BuboFrozenDiveAttack : public ProjectileSkill {
public:
    static constexpr float kFlySpeedFactor = 1.25f;
    static constexpr float kLandingRadius = 0.5f;
    static constexpr float kNearSearch = 1.5f;
    static constexpr float kFarSearch = 4;
    static constexpr float kBlastDelay = 0.1f;
    static constexpr float kDoneDelay = 0.25f;

    std::string _flyAnimationClip;
    std::string _diveAnimationClip;
    engine::Ref<engine::AudioSource> _explodeSound;
    float _flyHeight = 4;
    engine::AnimationCurve _flyCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<PvPPlayerStateMachine> _pvpCharacterStateMachine;

    void Init(PvPCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
              SkillTeam team) override;
    void OnDestroy() override;
    // The three points of the flight: the owner, the arc's middle and the landing on the ground.
    std::vector<engine::Vector3> GetFlyPath(const engine::Vector3& targetPos) const;

protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    void OnClipEnd(engine::ClipState& clip, int use) override;
    void OnOwnerDeath() override;

private:
    void Fly(std::vector<engine::Vector3> flyPath);
    void Land();
    void Fire();
    void OnAnimationDone();

    engine::ClipState _startFlyAnim;
    engine::ClipState _flyAnim;
    engine::ClipState _diveAnimState;
    engine::Tween _flyTween;
    std::vector<engine::Tween> landingCalls_;
};

}  // namespace Glimmets::PvP

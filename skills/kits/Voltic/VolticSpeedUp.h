#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

namespace Buffs {
class SpeedBuff;
}

// A boost of the owner's movement speed by _multiplier for _duration seconds (unscaled), held as
// one speed bonus in the owner's buff controller: a use during a boost restarts its timer
// without adding to it, and its end takes off only the bonus, so a slow stays. The use completes
// as soon as it plays.
class VolticSpeedUp : public ProjectileSkill {
public:
    float _duration = 3;
    float _multiplier = 1.5f;
    engine::Ref<engine::ParticleSystem> _allyAttackParticle;
    engine::Ref<engine::ParticleSystem> _enemyAttackParticle;
    engine::Ref<engine::ParticleSystem> _currentAttackParticle;

    void Init(PvPCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
              SkillTeam team) override;
    void OnDestroy() override;
    bool IsBoosting() const { return _boost != nullptr; }

protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    void OnClipEnd(engine::ClipState& clip, int use) override;

private:
    void IncreaseMovementSpeed();
    void EndBoost();

    engine::Tween _speedUpTimerTween;
    std::shared_ptr<Buffs::SpeedBuff> _boost;
    engine::Ref<PvPCharacterStateMachine> boosted_;
};

}  // namespace Glimmets::PvP

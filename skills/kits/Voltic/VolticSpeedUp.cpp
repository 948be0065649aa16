/*
 * Grants the owner a timed speed bonus. The use completes at once, the clip's callback applies the
 * bonus, and a tween ends it through EndBoost, which also hides the team's particle. Destroying
 * the skill takes the same way out, so the bonus does not outlive it.
 */
#include "skills/kits/Voltic/VolticSpeedUp.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {

void VolticSpeedUp::Init(PvPCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
                         SkillTeam team) {
    ProjectileSkill::Init(owner, skillData, team);
    _currentAttackParticle = GetCurrentSkillVisualByTeam(_allyAttackParticle, _enemyAttackParticle);
}

void VolticSpeedUp::PlayUse(const engine::Vector3&) {
    SkillUseCompleted(PlayingUse());
    PlaySkillClip([this] { IncreaseMovementSpeed(); });
    if (auto* particle = _currentAttackParticle.Get()) {
        particle->gameObject().SetActive(true);
        particle->Play();
    }
}

void VolticSpeedUp::OnClipEnd(engine::ClipState&, int) {
    SetActionLayerWeight(0);
}

void VolticSpeedUp::IncreaseMovementSpeed() {
    auto* owner = CharacterStateMachine.Get();
    if (!owner || !owner->BuffController)
        return;
    if (!_boost) {
        // The buff holds the added fraction, not the factor: a multiplier of 1.5 gives a bonus of
        // 0.5.
        _boost = Buffs::SpeedBuff::Make(_multiplier - 1, *owner->BuffController);
        // Remembers who received the bonus, so that EndBoost removes it from that same character.
        boosted_ = owner;
    }
    _speedUpTimerTween.Kill();
    _speedUpTimerTween = engine::Tweens::DelayedCall(
        *this, _duration, [this] { EndBoost(); }, true);
}

void VolticSpeedUp::EndBoost() {
    if (_boost && boosted_ && boosted_->BuffController)
        boosted_->BuffController->RemoveSpeedBuff(_boost);
    // Clearing the pointer makes IsBoosting false and lets the next use make a new bonus; a
    // repeated EndBoost then removes nothing.
    _boost.reset();
    boosted_ = nullptr;
    if (auto* particle = _currentAttackParticle.Get()) {
        particle->Stop();
        particle->gameObject().SetActive(false);
    }
}

void VolticSpeedUp::OnDestroy() {
    _speedUpTimerTween.Kill();
    EndBoost();
    ProjectileSkill::OnDestroy();
}

}  // namespace Glimmets::PvP

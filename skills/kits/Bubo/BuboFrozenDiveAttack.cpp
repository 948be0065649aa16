/*
 * Runs a leap as a chain of clip events and tweens. PlayUse starts the take-off clip, an event on
 * it calls Fly, the end of the flight calls Land, and Land schedules the blast and then
 * OnAnimationDone, which completes the use. The player's IgnoreLastValidPosition is set at the
 * start and must be cleared on each way out, which Land and OnOwnerDeath do. Running tweens are
 * kept in members so that death or destruction can stop the chain.
 */
#include "skills/kits/Bubo/BuboFrozenDiveAttack.h"

#include "battle/characters/animation/PvPCharacterAnimationController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "engine/animation/AnimationLayer.h"
#include "engine/math/Vectors.h"
#include "engine/tween/Tweens.h"
#include "skills/effects/BaseAttackParticle.h"
#include "skills/effects/DamageHelper.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {

void BuboFrozenDiveAttack::Init(PvPCharacterStateMachine& owner,
                                const PvPGlimmetSkillData& skillData, SkillTeam team) {
    ProjectileSkill::Init(owner, skillData, team);
    // Null when the owner is not a player; the steps that touch the ground lock are then skipped.
    _pvpCharacterStateMachine = dynamic_cast<PvPPlayerStateMachine*>(&owner);
}

void BuboFrozenDiveAttack::PlayUse(const engine::Vector3& targetPos) {
    auto* animation = OwnerAnimation();
    if (auto* player = _pvpCharacterStateMachine.Get())
        player->IgnoreLastValidPosition = true;
    // Without an action layer there is no clip to carry the event, so the flight starts at once
    // and the use still completes through Land.
    if (!animation || !animation->ActionLayer) {
        Fly(GetFlyPath(targetPos));
        return;
    }
    animation->StopAllAnimations();
    animation->ActionLayer->SetWeight(1);
    _startFlyAnim = animation->ActionLayer->CrossFade(AnimationClip, 0.1f, _animationSpeed, 0);
    // The path is worked out when the event fires, not here, so it begins where the owner stands
    // at take-off.
    AddClipEvent(_startFlyAnim, 0.5f, [this, targetPos] { Fly(GetFlyPath(targetPos)); });
    const int use = PlayingUse();
    AddClipEvent(_startFlyAnim, 1.0f, [this, use] { OnClipEnd(_startFlyAnim, use); });
}

// Hands over from the take-off clip to the flying clip. It does not complete the use, because the
// flight and landing are still to come; OnAnimationDone does that.
void BuboFrozenDiveAttack::OnClipEnd(engine::ClipState& clip, int) {
    clip.SetWeight(0);
    if (auto* animation = OwnerAnimation(); animation && animation->ActionLayer)
        _flyAnim = animation->ActionLayer->CrossFade(_flyAnimationClip, 0.2f);
}

std::vector<engine::Vector3> BuboFrozenDiveAttack::GetFlyPath(
    const engine::Vector3& targetPos) const {
    engine::Vector3 landing = VectorTransformHelper::ClampToHalfSize(targetPos, MapSize);
    const engine::LayerMask walls = SkillBreakerLayerMask;
    if (DamageHelper::CheckSkillBreakOverlapSphere(nullptr, landing, kLandingRadius, walls)) {
        const engine::Vector3 near = VectorTransformHelper::ReCalculateLastPathNode(
            landing, kLandingRadius, kNearSearch, walls);
        // The search returns its own centre when all points are blocked, so a near-zero distance
        // means the 1.5 ring failed and the ring of radius 4 is tried. A free near point lies 1.5
        // away, a squared distance of 2.25. If both rings fail, the clamped landing stays.
        landing = engine::Vec::SqrMagnitude(near - landing) < 1e-10f
                      ? VectorTransformHelper::ReCalculateLastPathNode(landing, kLandingRadius,
                                                                       kFarSearch, walls)
                      : near;
    }
    const engine::Vector3 self = transform().position();
    return {OwnerPosition(),
            {(landing.x + self.x) / 2, _flyHeight, (landing.z + self.z) / 2},
            {landing.x, 0, landing.z}};
}

void BuboFrozenDiveAttack::Fly(std::vector<engine::Vector3> flyPath) {
    auto* owner = CharacterStateMachine.Get();
    // flyPath[1] is read below, so a path with fewer than three points is refused.
    if (!owner || flyPath.size() < 3)
        return;
    const engine::Vector3 end = flyPath.back();
    // Stops an earlier flight, so that two tweens never move the owner at once.
    _flyTween.Kill();
    _flyTween = engine::Tweens::Path(owner->transform(), {flyPath[1], end}, Speed * kFlySpeedFactor,
                                     false, BaseAttackParticle::kLobPathResolution)
                    .SetSpeedBased()
                    .SetEase(_flyCurve)
                    .SetUpdate(true)
                    .OnUpdate([this, end] {
                        auto* owner = CharacterStateMachine.Get();
                        auto* animation = OwnerAnimation();
                        // Starts the dive clip once, on the first update within 0.1 of the end.
                        // _diveAnimState doubles as the flag for this, so it must be emptied after
                        // each use or the next flight would skip its dive.
                        if (_diveAnimState || !owner || !animation || !animation->ActionLayer ||
                            engine::Vec::Distance(owner->transform().position(), end) > 0.1f)
                            return;
                        _flyAnim.SetWeight(0);
                        _diveAnimState = animation->ActionLayer->Play(_diveAnimationClip);
                    })
                    .OnComplete([this] { Land(); });
}

void BuboFrozenDiveAttack::Land() {
    if (auto* player = _pvpCharacterStateMachine.Get()) {
        // Updated before the lock acts again, so that the lock does not resume with the position
        // from before the flight.
        player->UpdateLastValidPosition();
        player->IgnoreLastValidPosition = false;
    }
    if (auto* sound = _explodeSound.Get())
        sound->Play();
    // Both delays count from the landing, so the blast at 0.1 s comes 0.15 s before the closing
    // step at 0.25 s. The handles are kept so that OnOwnerDeath and OnDestroy can cancel them.
    landingCalls_.clear();
    landingCalls_.push_back(engine::Tweens::DelayedCall(*this, kBlastDelay, [this] { Fire(); }));
    landingCalls_.push_back(
        engine::Tweens::DelayedCall(*this, kDoneDelay, [this] { OnAnimationDone(); }));
}

// Places the blast at the skill's position when the delay ends. Without an effect the blast is
// skipped, but the use still completes, since OnAnimationDone is scheduled separately.
void BuboFrozenDiveAttack::Fire() {
    BaseAttackParticle* effect = TakeEffect();
    if (!effect)
        return;
    const engine::Vector3 position = transform().position();
    effect->transform().SetPosition(position);
    effect->ThrowParticle(position);
}

void BuboFrozenDiveAttack::OnAnimationDone() {
    if (_diveAnimState)
        _diveAnimState.SetWeight(0);
    _diveAnimState = {};
    SetActionLayerWeight(0);
    SkillUseCompleted();
}

// Resets the animation as OnAnimationDone does but does not call SkillUseCompleted. Killing the
// landing calls also cancels a blast still waiting when the owner dies just after touching down.
void BuboFrozenDiveAttack::OnOwnerDeath() {
    if (_diveAnimState)
        _diveAnimState.SetWeight(0);
    _diveAnimState = {};
    SetActionLayerWeight(0);
    _flyTween.Kill();
    for (auto& call : landingCalls_)
        call.Kill();
    landingCalls_.clear();
    // The ground lock acts again on a dead flyer, which never lands to switch it back on.
    if (auto* player = _pvpCharacterStateMachine.Get())
        player->IgnoreLastValidPosition = false;
}

void BuboFrozenDiveAttack::OnDestroy() {
    // The callbacks capture this, so they are stopped before the base class tears down.
    _flyTween.Kill();
    for (auto& call : landingCalls_)
        call.Kill();
    ProjectileSkill::OnDestroy();
}

}  // namespace Glimmets::PvP

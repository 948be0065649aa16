/*
 * Turns aiming input into a ground point, and plays an echoed use as a clip with timed events. On
 * the aiming side the OnUse forms compute a point and hand it to Aim, which turns the owner and
 * sends the use. On the playing side PlaySkillClip schedules the launch and the clip's end, Launch
 * throws a pooled effect from a shoot point, and EndClip finishes the use. The use number kept by
 * the base class links the two sides.
 */
#include "skills/base/ProjectileSkill.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/animation/PvPCharacterAnimationController.h"
#include "engine/math/Vectors.h"
#include "engine/tween/Tweens.h"
#include "skills/effects/BaseAttackParticle.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {

void ProjectileSkill::UseTowardsTargetPos(const engine::Vector3& targetPos) {
    if (auto* owner = CharacterStateMachine.Get())
        engine::Tweens::LookAt(owner->transform(), targetPos, 0);
}

void ProjectileSkill::Aim(const engine::Vector3& target) {
    UseTowardsTargetPos(target);
    PrepareSkillUseData(static_cast<int>(SkillType), target);
}

void ProjectileSkill::OnUse() {
    auto* owner = CharacterStateMachine.Get();
    if (!owner)
        return;
    const engine::Vector3 p = owner->transform().position();
    // The search radius is MaximumDetectionRange, 12, not Range, so a target beyond Range still
    // gives the direction. On success the call has also filled TargetCharacter, which is read
    // below.
    if (!GetTargetCharacter(MaximumDetectionRange)) {
        Aim(p + owner->transform().forward() * Range);
        return;
    }
    const engine::Vector3 q = TargetCharacter->position();
    // With Range 6 and a target 4 away, a range-changeable skill aims at 4 and a fixed one at 6; a
    // target 10 away gives 6 for both.
    if (IsSkillRangeChangeable && engine::Vec::Distance(q, p) <= Range)
        Aim(q);
    else
        Aim(p + engine::Vec::Normalized(q - p) * Range);
}

void ProjectileSkill::OnUse(const engine::Vector2& dragVec) {
    const engine::Vector3 d = engine::Vec::Normalized(
        VectorTransformHelper::CameraRelativeVector2toVector3(MainCameraTransform(), dragVec));
    // d has unit length, so k alone carries the stick's deflection: half tilt with Range 8 aims 4
    // away, or 8 when the range is fixed.
    const float k = IsSkillRangeChangeable ? engine::Vec::Magnitude(dragVec) : 1.0f;
    Aim(OwnerPosition() + k * d * Range);
}

void ProjectileSkill::OnUse(const engine::Vector3& attackPos) {
    const engine::Vector3 p = OwnerPosition();
    if (IsSkillRangeChangeable && engine::Vec::Distance(attackPos, p) <= Range)
        Aim(attackPos);
    else
        Aim(p + engine::Vec::Normalized(attackPos - p) * Range);
}

engine::ClipState ProjectileSkill::PlaySkillClip(std::function<void()> launch) {
    auto* animation = OwnerAnimation();
    if (!animation || !animation->ActionLayer)
        return {};
    animation->ActionLayer->SetWeight(1);
    engine::ClipState clip = animation->ActionLayer->Play(AnimationClip, ClipSpeed(), 0);
    AddClipEvent(clip, AnimationDelay, std::move(launch));
    // Captured by value, because a later echo may change PlayingUse before this clip's end event
    // runs; the old number then lets SkillUseCompleted ignore it.
    const int use = PlayingUse();
    AddClipEvent(clip, 1.0f, [this, clip, use]() mutable { OnClipEnd(clip, use); });
    return clip;
}

void ProjectileSkill::AddClipEvent(engine::ClipState& clip, float normalizedTime,
                                   std::function<void()> fn) {
    clip.AddEvent(*this, normalizedTime, std::move(fn));
}

void ProjectileSkill::OnClipEnd(engine::ClipState& clip, int use) {
    // Layer comes before Use so that whatever reacts to the completed use finds the action layer
    // already at weight 0.
    EndClip({EndStep::Layer, EndStep::Use}, clip, use);
}

void ProjectileSkill::EndClip(std::initializer_list<EndStep> steps, engine::ClipState& clip,
                              int use) {
    for (EndStep step : steps) {
        switch (step) {
            case EndStep::Clip:
                clip.SetWeight(0);
                break;
            case EndStep::Layer:
                SetActionLayerWeight(0);
                break;
            case EndStep::Use:
                SkillUseCompleted(use);
                break;
        }
    }
}

void ProjectileSkill::SetActionLayerWeight(float weight) const {
    auto* animation = OwnerAnimation();
    if (animation && animation->ActionLayer)
        animation->ActionLayer->SetWeight(weight);
}

BaseAttackParticle* ProjectileSkill::Launch(
    std::size_t index, Facing facing,
    const std::function<engine::Vector3(engine::Transform&)>& aim) {
    // The owner is checked before TakeEffect, so no effect leaves the pool without being thrown.
    auto* owner = CharacterStateMachine.Get();
    BaseAttackParticle* effect = owner ? TakeEffect() : nullptr;
    if (!effect)
        return nullptr;
    const engine::Transform& point = ShootPoint(index);
    auto& t = effect->transform();
    t.SetPositionAndRotation(point.position(), facing == Facing::Owner
                                                   ? owner->transform().rotation()
                                                   : point.rotation());
    // aim runs after the effect has been placed, as LaunchAhead measures from its new position and
    // forward direction.
    effect->ThrowParticle(aim(t));
    return effect;
}

BaseAttackParticle* ProjectileSkill::LaunchAhead(std::size_t index, Facing facing) {
    return Launch(index, facing,
                  [this](engine::Transform& t) { return t.position() + t.forward() * Range; });
}

void ProjectileSkill::PlayLobOnto(const engine::Vector3& targetPos) {
    const engine::Vector3 landing = VectorTransformHelper::ClampToHalfSize(targetPos, MapSize);
    PlaySkillClip([this, landing] {
        Launch(0, Facing::ShootPoint, [landing](engine::Transform&) { return landing; });
    });
}

engine::Transform& ProjectileSkill::ShootPoint(std::size_t index) const {
    if (index < SkillShootPoints.size() && SkillShootPoints[index])
        return *SkillShootPoints[index];
    return transform();
}

}  // namespace Glimmets::PvP

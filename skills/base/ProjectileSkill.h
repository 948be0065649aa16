#pragma once

#include <functional>
#include <initializer_list>
#include <optional>

#include "engine/animation/ClipState.h"
#include "skills/base/SkillBase.h"

namespace Glimmets::PvP {

// Which way a launched effect faces: the owner's way or its shoot point's.
enum class Facing { Owner, ShootPoint };
// The steps of the end of a skill's clip: the clip's own weight to 0, the action layer's weight
// to 0, the end of the use.
enum class EndStep { Clip, Layer, Use };

// The base of every creature skill: a use aimed at a point on the ground. The three aiming forms
// turn the owner toward the point and send the use; the clip pattern plays an echoed use on the
// owner's action layer with the launch at AnimationDelay and the end at 1.0. Main thread only.
class ProjectileSkill : public SkillBase {
public:
    // Turns the owner to face targetPos at the next tween update.
    void UseTowardsTargetPos(const engine::Vector3& targetPos);

protected:
    // Tap and bots: toward the auto-target at Range (exactly at it for a range-changeable skill
    // within Range), or straight ahead without one.
    void OnUse() override;
    // Joystick release: camera-relative, scaled by the stick for a range-changeable skill.
    void OnUse(const engine::Vector2& dragVec) override;
    // Bots: at the point within Range (range-changeable), else toward it at Range.
    void OnUse(const engine::Vector3& attackPos) override;

    // The clip pattern: action layer weight 1, AnimationClip from 0 at ClipSpeed, launch at
    // AnimationDelay and OnClipEnd at 1.0. Empty when the owner has no animation.
    engine::ClipState PlaySkillClip(std::function<void()> launch);
    // The speed of the skill's clip: _animationSpeed, or none for the clip's own.
    virtual std::optional<float> ClipSpeed() const { return _animationSpeed; }
    // Another event of the same play (kits that launch more than once).
    void AddClipEvent(engine::ClipState& clip, float normalizedTime, std::function<void()> fn);
    // The end of a use's clip: by default the action layer's weight to 0, then the use ends.
    virtual void OnClipEnd(engine::ClipState& clip, int use);
    // Runs the end steps in the order given.
    void EndClip(std::initializer_list<EndStep> steps, engine::ClipState& clip, int use);
    void SetActionLayerWeight(float weight) const;
    // An effect from the pool placed at shoot point index, turned by facing, and thrown at
    // aim(the effect's transform); null without an owner or an effect.
    BaseAttackParticle* Launch(std::size_t index, Facing facing,
                               const std::function<engine::Vector3(engine::Transform&)>& aim);
    // The same, thrown straight ahead over Range.
    BaseAttackParticle* LaunchAhead(std::size_t index, Facing facing);
    // The clip pattern whose launch lobs an effect from shoot point 0 (facing as the point) onto
    // targetPos kept inside the map's half-size plus one.
    void PlayLobOnto(const engine::Vector3& targetPos);
    // Shoot point index, or the skill's own transform when it is not set.
    engine::Transform& ShootPoint(std::size_t index = 0) const;

private:
    void Aim(const engine::Vector3& target);
};

}  // namespace Glimmets::PvP

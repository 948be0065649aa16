#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// The barrel: grows to _scaleMultiplier in 0.15 s, rolls at height _height after _throwDelay
// (a roll that was not yet under way when the barrel blew up never starts), and blows up on the
// first wall or enemy within 0.5 or at its end: it swells, then hits everything within 2.
class FoxieBarrelShotAttackParticle : public BaseAttackParticle {
public:
    static constexpr float kGrowTime = 0.15f;
    static constexpr float kTestRadius = 0.5f;
    static constexpr float kBlastRadius = 2;

    engine::Ref<engine::GameObject> _barrel;
    float _height = 0.1f;
    float _throwDelay = 0.2f;
    float _scaleMultiplier = 0.7f;
    bool _useTweenEase = false;
    engine::Ease _tweenEase = engine::Ease::Linear;
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _explodeScaleAmount = 1;
    float _explodeScaleDuration = 0.2f;
    engine::Ease _scaleUpEase = engine::Ease::OutBack;

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;

private:
    void Roll(const engine::Vector3& target);
    void Explode();
};

}  // namespace Glimmets::PvP

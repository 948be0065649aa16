#pragma once

#include "engine/math/AnimationCurve.h"
#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// The yo-yo ball: flies out at AttackSpeed eased by _outCurve, turns at its end or at a wall
// within 0.5 (walls count only on the way out) and homes in on its owner, where it ends within
// 0.1. Each enemy within DamageRadius is hit once on the way out and once on the way back; the
// hit particle plays at most every HitParticlePlayInterval. A return that has not reached the
// owner after _returnTimeout seconds (a curve that never pulls, an owner out of reach) ends at
// the owner.
class DovaDariYoyoLightningAttackParticle : public BaseAttackParticle {
public:
    static constexpr float kWallRadius = 0.5f;
    static constexpr float kArrivalDistance = 0.1f;
    static constexpr float kReturnCurveSpan = 0.25f;  // the part of _returnCurve that is read

    engine::AnimationCurve _outCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The share of the way home covered each frame, read at 0..0.25 over the first second back.
    engine::AnimationCurve _returnCurve = engine::AnimationCurve::Linear(0, 0.05f, 0.25f, 0.3f);
    float _returnTimeout = 3;
    float _animationTimePosition = 0;
    float currentLerpTime = 0;
    bool _onReturningBack = false;  // the return leg is running

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;

private:
    // Where the owner stands, at the ball's height.
    engine::Vector3 Home() const;
    void StartReturnBack();
    void ReturnBackUpdate();
    void FinishReturn();
};

}  // namespace Glimmets::PvP

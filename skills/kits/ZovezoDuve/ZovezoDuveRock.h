#pragma once

#include "skills/effects/LobAttackParticle.h"

namespace Glimmets::PvP {

// The rock: a Catmull-Rom arc through a middle waypoint at world height _height to the target,
// at AttackSpeed + ThrowTime eased by _animationCurve. Armed for hits after 0.25 s and for walls
// after 0.4 s (a quarter of the damage radius); it explodes with the full damage radius at the
// path's end, on a wall or on a new enemy, once per throw.
class ZovezoDuveRock : public LobAttackParticle {
public:
    static constexpr float kHitArming = 0.25f;
    static constexpr float kWallArming = 0.4f;

    float ThrowTime = 0;

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;

private:
    void Explode();
    float FlightTestRadius() const { return SkillStatsInfo->DamageRadius * 0.25f; }
};

}  // namespace Glimmets::PvP

#pragma once

#include "skills/effects/LobAttackParticle.h"

namespace Glimmets::PvP {

// The lobbed firework: an arc to 0.1 above the target, armed against walls within DamageRadius
// from 0.25 s on; it bursts at its end or on a wall, hitting everything within DamageRadius.
class FoxieFireworkAttackParticle : public LobAttackParticle {
public:
    static constexpr float kArming = 0.25f;
    static constexpr float kLandingHeight = 0.1f;

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;

private:
    void Explode();
};

}  // namespace Glimmets::PvP

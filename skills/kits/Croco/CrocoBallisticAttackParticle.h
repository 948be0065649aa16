#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "skills/effects/LobAttackParticle.h"

namespace Glimmets::PvP {

// The bomb: an arc through a middle point at height _height to the target; from 0.4 s on a
// wall within 0.25 explodes it in the air. The explosion hits and breaks everything within
// DamageRadius, once per throw.
class CrocoBallisticAttackParticle : public LobAttackParticle {
public:
    static constexpr float kArming = 0.4f;
    static constexpr float kWallRadius = 0.25f;

    engine::Ref<engine::GameObject> _bombVisual;

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;

private:
    void Explode();
};

}  // namespace Glimmets::PvP

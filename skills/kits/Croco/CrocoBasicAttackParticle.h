#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// The rocket: flies to its target at AttackSpeed eased by _rocketEase and bursts at the first
// wall or new enemy within 0.2 (whatever the skill's radius), or at the target. The burst deals
// no damage of its own.
class CrocoBasicAttackParticle : public BaseAttackParticle {
public:
    static constexpr float kTestRadius = 0.2f;
    static constexpr float kGrowTime = 0.25f;

    engine::Ease _rocketEase = engine::Ease::Linear;
    engine::Ref<engine::GameObject> _rocket;

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;

private:
    void Explode();
};

}  // namespace Glimmets::PvP

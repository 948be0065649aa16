#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "skills/effects/BaseAttackParticle.h"
#include "skills/kits/Foxie/FoxieFireworkParticleHandler.h"

namespace Glimmets::PvP {

// The firework box: set down where it is, after _explodeDelay it launches its fireworks one by
// one, _delayBetweenFireworks apart, in a ring (firework i towards i × 360 / n degrees from +x
// towards +z) over AttackRange up to height _endYPosition; their hits are the box's. The box
// ends when every firework is done, and shrinks away over its effect duration.
class FoxieFireworkCrazeAttackParticle : public BaseAttackParticle {
public:
    static constexpr float kShrinkTime = 0.2f;

    engine::Ref<engine::Transform> _boxVisual;
    std::vector<engine::Ref<FoxieFireworkParticleHandler>> _fireworks;
    std::vector<engine::Vector3> _fireworksDirectionList;
    float _explodeDelay = 0.5f;
    float _delayBetweenFireworks = 0.2f;
    float _endYPosition = 1;

    // Makes count fireworks as inactive children, each with a hidden burst.
    void AddFireworks(int count);
    void GetFireworksDirections();

protected:
    void Throw(const engine::Vector3& target) override;
    void OnEnd() override;

private:
    void RegisterFireworksEvents();
    void UnRegisterFireworksEvents();
    void ThrowFirework(std::size_t index);
    void OnFireworkDone();

    std::size_t fireworksDone_ = 0;
};

}  // namespace Glimmets::PvP

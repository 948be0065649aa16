#pragma once

#include "engine/tween/Ease.h"
#include "tutorial/effects/TutorialBaseAttackParticle.h"

namespace Glimmets::PvP::Tutorial {

// A shot that flies straight to its target at AttackSpeed and ends at the first wall within 0.5
// (with the end burst) or the first new hit within 0.5 (with the hit burst). Kits choose the
// flight's ease and whether arriving without a hit plays the end burst.
class TutorialBoltAttackParticle : public TutorialBaseAttackParticle {
public:
    static constexpr float kProbe = 0.5f;

    void ThrowParticle(const engine::Vector3& targetPos) override;
    void Update() override;

protected:
    TutorialBoltAttackParticle(engine::Ease ease, bool endBurstOnArrival)
        : _ease(ease), _endBurstOnArrival(endBurstOnArrival) {}

private:
    void End(bool hit);

    engine::Ease _ease;
    bool _endBurstOnArrival;
};

}  // namespace Glimmets::PvP::Tutorial

#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

// The breath: rides along with its owner for _lifeTime seconds while its tip _throwObj sweeps
// from the owner to the target four times (from _lifeTime / 4 on, at AttackSpeed × 15). A tip
// hit within 0.7 also hits what is within DamageRadius of the breath's origin; each target at
// most once per sweep. At its end the tip stops and the breath goes back under the parent it
// was launched from.
class BuboIceBreathAttackParticle : public BaseAttackParticle {
public:
    static constexpr int kSweeps = 4;
    static constexpr float kTipRadius = 0.7f;
    static constexpr float kTipSpeedFactor = 15;

    float _lifeTime = 0.8f;
    engine::Ref<engine::GameObject> _throwObj;

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;
    void OnEnd() override;
    void OnDestroy() override;

private:
    void TipHome();

    engine::Tween tipTween_;
    engine::Ref<engine::Transform> home_;
};

}  // namespace Glimmets::PvP

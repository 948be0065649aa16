#pragma once

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "skills/effects/HazardAttackParticle.h"

namespace Glimmets::PvP {

// The fire whirl: flies over walls onto the ground at the target, waits _explodeDelay, then
// burns from 0.2 s to _whirlingFlameDuration, hitting and breaking what is or comes within
// DamageRadius, each once per use.
class FoxieWhirlingFlamesAttackParticle : public HazardAttackParticle {
public:
    static constexpr float kIgnition = 0.2f;

    engine::Ref<engine::AudioSource> _explosionSound;
    engine::Ref<engine::AudioSource> _whirlingWindSound;
    float _explodeDelay = 1.5f;
    float _whirlingFlameDuration = 1.5f;

protected:
    void Throw(const engine::Vector3& target) override;
    void FrameTest() override;

private:
    void Explode();
};

}  // namespace Glimmets::PvP

#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
class TweenAnimation;
}  // namespace engine

namespace Glimmets::PvP::Test {

// A target that reacts to colliders tagged "Missile" entering its trigger: the missile is
// destroyed, the hit effect plays, the animator's "Hit" trigger is set and the tween restarts.
class bulletHitTest : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> HitParticle;
    engine::Ref<engine::Animator> GlimmetAnim;
    engine::Ref<engine::TweenAnimation> GlimmetTween;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Glimmets::PvP::Test

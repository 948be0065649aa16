/*
 * Filters trigger contacts by tag and leaves others alone. Each reaction has its own check, so a
 * target with some references unset still destroys the missile and plays the rest.
 */
#include "devtools/behaviours/bulletHitTest.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"

namespace Glimmets::PvP::Test {

void bulletHitTest::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Missile"))
        return;
    engine::Destroy(&other.gameObject());
    if (HitParticle)
        HitParticle->Play();
    if (GlimmetAnim)
        GlimmetAnim->SetTrigger("Hit");
    if (GlimmetTween)
        GlimmetTween->Restart();
}

}  // namespace Glimmets::PvP::Test

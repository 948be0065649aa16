#include "devtools/behaviours/FakeBullet.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Glimmets::PvP::Test {

void FakeBullet::Update() {
    const float dt = engine::Time::deltaTime();
    deathtime += dt;
    // The destroy is deferred to the end of the frame: one impact per bullet.
    if (deathtime > DestroyTime && !done_) {
        done_ = true;
        if (ImpactParticle.build)
            engine::Instantiate(ImpactParticle, transform().position(), transform().rotation());
        engine::Destroy(&gameObject());
    }
    transform().SetPosition(transform().position() + transform().forward() * speed * dt);
}

}  // namespace Glimmets::PvP::Test

#pragma once

#include "engine/Behaviour.h"
#include "engine/Prefab.h"

namespace Glimmets::PvP::Test {

// A bullet that flies straight ahead and, once its time is up, leaves an impact effect and is
// destroyed.
class FakeBullet : public engine::Behaviour {
public:
    float speed = 10;
    float deathtime = 0;
    engine::Prefab ImpactParticle;
    float DestroyTime = 1;

    void Update() override;

private:
    bool done_ = false;
};

}  // namespace Glimmets::PvP::Test

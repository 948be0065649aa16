#pragma once

#include <functional>
#include <vector>

#include "engine/ObjectPool.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

class BaseAttackParticle;

// The pool of one skill's attack effects. It owns every effect it made, idle and in flight:
// destroying the pool destroys them all. Effects are made on the first take that finds none
// idle. The collection check is on: releasing an idle effect is refused with an error. Main
// thread only.
class AttackParticlePool {
public:
    struct Callbacks {
        std::function<BaseAttackParticle*()> create;  // may give null (no template)
        std::function<void(BaseAttackParticle&)> onGet;
        std::function<void(BaseAttackParticle&)> onRelease;
    };

    explicit AttackParticlePool(Callbacks callbacks);
    ~AttackParticlePool();
    AttackParticlePool(const AttackParticlePool&) = delete;
    AttackParticlePool& operator=(const AttackParticlePool&) = delete;

    // An idle effect, or a new one; null when none can be made.
    BaseAttackParticle* Get();
    // False when the effect is idle already or was not made by this pool.
    bool Release(BaseAttackParticle& effect);

    int CountAll() const { return static_cast<int>(owned_.size()); }
    int CountInactive() const { return pool_.CountInactive(); }
    int CountActive() const { return CountAll() - CountInactive(); }

private:
    using Handle = engine::Ref<BaseAttackParticle>;

    Handle Make();
    void DropDead();

    std::function<BaseAttackParticle*()> create_;
    std::vector<Handle> owned_;
    engine::ObjectPool<Handle> pool_;
};

}  // namespace Glimmets::PvP

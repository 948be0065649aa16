/*
 * Lends out attack effects and takes them back, making new ones through the create callback. Two
 * records work together: owned_ lists what was made, for ownership checks, counts and destruction,
 * while pool_ holds the idle effects. Handles turn empty when their object is destroyed elsewhere,
 * so the code tests them before use.
 */
#include "skills/effects/AttackParticlePool.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {
namespace {

constexpr int kDefaultCapacity = 10;
constexpr int kMaxKept = 10000;

}  // namespace

AttackParticlePool::AttackParticlePool(Callbacks callbacks)
    : create_(std::move(callbacks.create)),
      pool_({[this] { return Make(); },
             [get = std::move(callbacks.onGet)](Handle& effect) {
                 if (effect && get)
                     get(*effect);
             },
             [release = std::move(callbacks.onRelease)](Handle& effect) {
                 if (effect && release)
                     release(*effect);
             },
             [](Handle& effect) {
                 if (effect)
                     engine::Destroy(&effect->gameObject());
             }},
            true, kDefaultCapacity, kMaxKept) {}

AttackParticlePool::~AttackParticlePool() {
    if (!engine::Engine::HasCurrent())
        return;
    for (const auto& effect : owned_)
        if (effect)
            engine::Destroy(&effect->gameObject());
}

AttackParticlePool::Handle AttackParticlePool::Make() {
    Handle effect = create_ ? create_() : nullptr;
    // A failed create is not recorded, so it does not raise CountAll.
    if (effect)
        owned_.push_back(effect);
    return effect;
}

void AttackParticlePool::DropDead() {
    std::erase_if(owned_, [](const Handle& effect) { return !effect; });
}

BaseAttackParticle* AttackParticlePool::Get() {
    // Cleans only owned_; dead idle handles stay in pool_ until the loop below takes them out.
    // With 3 idle effects, all dead, three tries discard them and the fourth makes a new one.
    DropDead();
    // An idle effect destroyed from outside (its scene went) is skipped.
    for (int tries = pool_.CountInactive() + 1; tries > 0; --tries) {
        Handle effect = pool_.Get();
        if (effect)
            return effect.Get();
    }
    return nullptr;
}

bool AttackParticlePool::Release(BaseAttackParticle& effect) {
    // Checked before pool_ sees the effect, so a foreign one can't become idle here and be lent
    // out later.
    if (std::find(owned_.begin(), owned_.end(), &effect) == owned_.end()) {
        engine::Log::Error("Released an effect that this pool did not make: " + effect.name());
        return false;
    }
    return pool_.Release(Handle(&effect));
}

}  // namespace Glimmets::PvP

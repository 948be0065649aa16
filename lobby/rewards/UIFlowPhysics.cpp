/*
 * Launches the particles listed in _flowParticles, each after its own random delay and with its
 * own random start force; from then on each one moves itself in its physics step. Init separately
 * builds a pool that makes icons from the template, and PlayInEditor takes its particles from the
 * list, not from that pool.
 */
#include "lobby/rewards/UIFlowPhysics.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP::UI {
namespace {

// A missing point counts as the origin.
engine::Vector2 Planar(const engine::Ref<engine::Transform>& point) {
    if (!point)
        return {0.0f, 0.0f};
    const engine::Vector3 position = point->position();
    return {position.x, position.y};
}

}  // namespace

void UIFlowPhysics::Init() {
    Pool::Callbacks callbacks;
    callbacks.create = [this] { return CreateFlowParticle(); };
    callbacks.onGet = OnTakenFromPool;
    callbacks.onRelease = OnReleasedToPool;
    _particlePool = std::make_unique<Pool>(std::move(callbacks), true, 10, 10000);
}

void UIFlowPhysics::PlayInEditor() {
    for (const engine::Ref<UIFlowParticlePhysics>& particle : _flowParticles) {
        // Force and delay are drawn when the play is requested and stay fixed while the launch
        // waits.
        const engine::Vector2 startForce{engine::Random::Range(-_randXForce, _randXForce),
                                         engine::Random::Range(_randYForceMin, _randYForceMax)};
        const float delay = engine::Random::Range(0.0f, _particleCreationMaxDelay);
        engine::Tweens::DelayedCall(
            *this, delay,
            [this, particle, startForce] {
                // The particle may be gone once the delay ends, hence the check here. The start
                // and end points are also read now, so a point moved during the wait counts at its
                // new place.
                if (particle)
                    particle->Init(Planar(_startPoint), Planar(_endPoint), startForce,
                                   _baseGravityForce);
            },
            true);
    }
}

engine::Ref<UIFlowParticlePhysics> UIFlowPhysics::CreateFlowParticle() {
    engine::GameObject& icon = engine::Instantiate(_particleTemplate, &transform());
    auto* particle = icon.GetComponent<UIFlowParticlePhysics>();
    // A component already on the template keeps its settings; otherwise one with default values is
    // added.
    return particle ? particle : &icon.AddComponent<UIFlowParticlePhysics>();
}

void UIFlowPhysics::OnTakenFromPool(engine::Ref<UIFlowParticlePhysics>& particle) {
    if (particle)
        particle->gameObject().SetActive(true);
}

void UIFlowPhysics::OnReleasedToPool(engine::Ref<UIFlowParticlePhysics>& particle) {
    if (particle)
        particle->gameObject().SetActive(false);
}

}  // namespace Glimmets::PvP::UI

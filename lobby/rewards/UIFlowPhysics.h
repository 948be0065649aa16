#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "lobby/rewards/UIFlowParticlePhysics.h"

namespace Glimmets::PvP::UI {

// A physics-driven preview of a reward flow: its placed particles launch from the start point
// after random delays, each with a random start force, and fall toward the end point. Only an
// editor binding plays it. Main thread; the pending launches die with the flow.
class UIFlowPhysics : public engine::Behaviour {
public:
    using Pool = engine::ObjectPool<engine::Ref<UIFlowParticlePhysics>>;

    engine::Prefab _particleTemplate;
    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<engine::Transform> _endPoint;
    // The particles a play launches.
    std::vector<engine::Ref<UIFlowParticlePhysics>> _flowParticles;
    // Start force bounds: x in [-_randXForce, _randXForce], y in [_randYForceMin, _randYForceMax].
    float _randXForce = 0.0f;
    float _randYForceMin = 0.0f;
    float _randYForceMax = 0.0f;
    float _particleCreationMaxDelay = 0.0f;
    float _baseGravityForce = 0.0f;

    void Start() override { Init(); }

    // Creates the pool of physics particles (replacing an earlier one).
    void Init();
    void PlayInEditor();

    const Pool* ParticlePool() const { return _particlePool.get(); }

private:
    engine::Ref<UIFlowParticlePhysics> CreateFlowParticle();
    static void OnTakenFromPool(engine::Ref<UIFlowParticlePhysics>& particle);
    static void OnReleasedToPool(engine::Ref<UIFlowParticlePhysics>& particle);

    std::unique_ptr<Pool> _particlePool;
};

}  // namespace Glimmets::PvP::UI

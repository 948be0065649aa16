#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/MathTypes.h"
#include "lobby/rewards/TweenUIFlowParticle.h"

namespace Glimmets::PvP::UI {

// A reward flow: a pool of icons under this object that scatter from a start point and fly to
// the end point, each carrying one value to a callback. Main thread. The pool is made on the
// first Init or launch, whichever comes first, and lives as long as the flow.
class TweenUIFlow : public engine::Behaviour {
public:
    // Once every particle launched with values so far has arrived.
    std::function<void()> OnComplete;
    engine::Prefab _particleTemplate;
    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<engine::Transform> _endPoint;
    // Particles of the argument-less Use.
    int _particleCount = 10;
    // Bounds of the scatter offset on each axis.
    engine::Vector2 _randomness{40.0f, 40.0f};

    void Start() override { Init(); }
    void OnDestroy() override;

    // Creates the pool unless there is one; a pool in use is never replaced.
    void Init();

    // Launches one particle per value from startPos; each calls callback(value) on arrival.
    template <class T>
    void Use(const engine::Vector2& startPos, std::function<void(T)> callback,
             const std::vector<T>& values) {
        for (const T& value : values) {
            const engine::Vector2 initialTarget = startPos + ScatterOffset();
            TweenUIFlowParticle& particle = TakeParticle(startPos);
            particle.Init<T>(initialTarget, EndPosition(), _particlePool, callback, value);
            CountLaunch(particle);
        }
    }
    // Launches _particleCount particles from _startPoint, without values or arrival counting.
    void Use();

    void OnParticleComplete();

    int CreatedParticleCount() const { return _createdParticleCount; }
    int CompletedParticleCount() const { return _completedParticleCount; }
    const TweenUIFlowParticle::Pool* ParticlePool() const { return _particlePool.get(); }

private:
    TweenUIFlowParticle& TakeParticle(const engine::Vector2& startPos);
    void CountLaunch(TweenUIFlowParticle& particle);
    engine::Vector2 ScatterOffset() const;
    engine::Vector2 EndPosition() const;

    std::shared_ptr<TweenUIFlowParticle::Pool> _particlePool;
    // The arrival listener each launched particle carries, once per particle.
    std::unordered_map<const TweenUIFlowParticle*, engine::ListenerToken> _arrivalTokens;
    std::vector<engine::Ref<TweenUIFlowParticle>> _instantiatedParticles;
    int _createdParticleCount = 0;
    int _completedParticleCount = 0;
};

}  // namespace Glimmets::PvP::UI

#pragma once

#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/ObjectPool.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Sequence.h"

namespace Glimmets::PvP::UI {

// One icon of a reward flow: scatters to a point near its start, flies to the counter while it
// grows back to its placed scale, settles at scale one and hands its value over. Main thread;
// its flight dies with it; it returns itself to the pool it came from when that still exists.
class TweenUIFlowParticle : public engine::Behaviour {
public:
    using Pool = engine::ObjectPool<engine::Ref<TweenUIFlowParticle>>;

    // After the particle has arrived and been returned to its pool.
    engine::ListenerList<> OnComplete;
    // Duration ranges (min, max seconds) of the scatter and of the flight to the target.
    engine::Vector2 _initialTargetMoveTime{0.15f, 0.3f};
    engine::Vector2 _moveCompleteTime{0.45f, 0.75f};
    float _scaleCompleteTime = 0.1f;

    void Awake() override;

    // Flies and, on arrival, calls callback(value).
    template <class T>
    void Init(const engine::Vector2& initialTarget, const engine::Vector2& targetPos,
              std::weak_ptr<Pool> objectPool, std::function<void(T)> callback, T value) {
        Fly(initialTarget, targetPos, std::move(objectPool), 0.0f,
            [callback = std::move(callback), value] {
                if (callback)
                    callback(value);
            });
    }
    // Flies without a value and pauses briefly before it arrives.
    void Init(const engine::Vector2& initialTarget, const engine::Vector2& targetPos,
              std::weak_ptr<Pool> objectPool);

    const engine::Vector3& InitialScale() const { return _initialScale; }

private:
    void Fly(const engine::Vector2& initialTarget, const engine::Vector2& targetPos,
             std::weak_ptr<Pool> objectPool, float pause, std::function<void()> delivery);
    void Arrive(const std::weak_ptr<Pool>& objectPool, const std::function<void()>& delivery);

    engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
    engine::Sequence _sequence;
};

}  // namespace Glimmets::PvP::UI

/*
 * Animates one icon from launch to arrival as a single sequence: scatter, flight with growth,
 * settling, an optional pause, then Arrive. Both Init overloads end in Fly and differ in the pause
 * and the delivery they pass. Awake has to record the placed scale before the first flight,
 * because Fly overwrites it.
 */
#include "lobby/rewards/TweenUIFlowParticle.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP::UI {
namespace {

constexpr float kLaunchScale = 0.6f;

float RandomIn(const engine::Vector2& range) {
    return engine::Random::Range(range.x, range.y);
}

}  // namespace

void TweenUIFlowParticle::Awake() {
    _initialScale = transform().localScale();
}

void TweenUIFlowParticle::Init(const engine::Vector2& initialTarget,
                               const engine::Vector2& targetPos, std::weak_ptr<Pool> objectPool) {
    Fly(initialTarget, targetPos, std::move(objectPool), engine::Random::Range(0.1f, 0.3f), {});
}

void TweenUIFlowParticle::Fly(const engine::Vector2& initialTarget,
                              const engine::Vector2& targetPos, std::weak_ptr<Pool> objectPool,
                              float pause, std::function<void()> delivery) {
    engine::Transform& icon = transform();
    icon.SetLocalScale(engine::Vector3(kLaunchScale));
    // Drawn anew for each flight, so icons launched together land apart: with the default ranges,
    // after 0.7 to 1.15 seconds.
    const float scatterTime = RandomIn(_initialTargetMoveTime);
    const float flightTime = RandomIn(_moveCompleteTime);
    // A sequence left from an earlier flight would move the icon against the new one.
    _sequence.Kill();
    _sequence = engine::Tweens::Sequence(*this);
    // The joined scaling shares flightTime with the move, so the icon reaches its placed scale as
    // it reaches the target.
    _sequence.Append(engine::Tweens::Move(icon, engine::Vector3(initialTarget, 0.0f), scatterTime))
        .Append(engine::Tweens::Move(icon, engine::Vector3(targetPos, 0.0f), flightTime))
        .Join(engine::Tweens::Scale(icon, _initialScale, flightTime).SetEase(engine::Ease::InQuad))
        .Append(engine::Tweens::Scale(icon, 1.0f, _scaleCompleteTime));
    if (pause > 0.0f)
        _sequence.AppendInterval(pause);
    _sequence.AppendCallback([this, objectPool = std::move(objectPool),
                              delivery = std::move(delivery)] { Arrive(objectPool, delivery); });
}

void TweenUIFlowParticle::Arrive(const std::weak_ptr<Pool>& objectPool,
                                 const std::function<void()>& delivery) {
    // The flight holds the pool weakly and does not keep it alive. With the pool gone the icon
    // just hides, and the value is still delivered.
    if (auto pool = objectPool.lock())
        pool->Release(engine::Ref<TweenUIFlowParticle>(this));
    else
        gameObject().SetActive(false);
    if (delivery)
        delivery();
    OnComplete.Fire();
}

}  // namespace Glimmets::PvP::UI

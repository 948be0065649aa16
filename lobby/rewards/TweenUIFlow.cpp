/*
 * Sends pooled icons from a start point to an end point by way of a random scatter point. Each
 * launch takes an icon, places it at the start and gives it the pool to return to. The Use with
 * values also passes the icon to CountLaunch, so that its landing reaches OnParticleComplete,
 * which compares two running totals.
 */
#include "lobby/rewards/TweenUIFlow.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace Glimmets::PvP::UI {
namespace {

// -1 or +1, each half of the time.
float GetRandomMultiplier() {
    return engine::Random::value() > 0.5f ? -1.0f : 1.0f;
}

engine::Vector2 Planar(const engine::Vector3& position) {
    return {position.x, position.y};
}

}  // namespace

void TweenUIFlow::Init() {
    // Start and TakeParticle both come here. A second pool would drop the first, and icons in
    // flight could no longer return to it.
    if (_particlePool)
        return;
    TweenUIFlowParticle::Pool::Callbacks callbacks;
    callbacks.create = [this]() -> engine::Ref<TweenUIFlowParticle> {
        engine::GameObject& icon = engine::Instantiate(_particleTemplate, &transform());
        // The template may already carry the component; it is added when missing.
        auto* particle = icon.GetComponent<TweenUIFlowParticle>();
        if (!particle)
            particle = &icon.AddComponent<TweenUIFlowParticle>();
        return particle;
    };
    callbacks.onGet = [](engine::Ref<TweenUIFlowParticle>& particle) {
        if (particle)
            particle->gameObject().SetActive(true);
    };
    callbacks.onRelease = [](engine::Ref<TweenUIFlowParticle>& particle) {
        if (particle)
            particle->gameObject().SetActive(false);
    };
    _particlePool =
        std::make_shared<TweenUIFlowParticle::Pool>(std::move(callbacks), true, 10, 10000);
}

void TweenUIFlow::Use() {
    if (!_startPoint)
        return;
    const engine::Vector2 startPos = Planar(_startPoint->position());
    for (int i = 0; i < _particleCount; ++i) {
        const engine::Vector2 initialTarget = startPos + ScatterOffset();
        TakeParticle(startPos).Init(initialTarget, EndPosition(), _particlePool);
    }
}

void TweenUIFlow::OnParticleComplete() {
    ++_completedParticleCount;
    // The totals are not reset between launches: with 3 launched and 1 landed, another 2 move the
    // goal to 5 arrivals.
    if (_completedParticleCount >= _createdParticleCount && OnComplete)
        OnComplete();
}

void TweenUIFlow::OnDestroy() {
    // The listeners capture this flow, so they are taken off the icons that still exist.
    for (const auto& particle : _instantiatedParticles)
        if (particle)
            if (auto token = _arrivalTokens.find(particle.Get()); token != _arrivalTokens.end())
                particle->OnComplete.Remove(token->second);
    _arrivalTokens.clear();
}

TweenUIFlowParticle& TweenUIFlow::TakeParticle(const engine::Vector2& startPos) {
    Init();
    engine::Ref<TweenUIFlowParticle> particle = _particlePool->Get();
    particle->transform().SetPosition(engine::Vector3(startPos, 0.0f));
    return *particle;
}

void TweenUIFlow::CountLaunch(TweenUIFlowParticle& particle) {
    auto [entry, fresh] = _arrivalTokens.try_emplace(&particle, 0);
    // A reused icon still carries the listener of its last launch. Without the removal one landing
    // would count twice.
    if (!fresh)
        particle.OnComplete.Remove(entry->second);
    else
        _instantiatedParticles.emplace_back(particle);
    entry->second = particle.OnComplete.Add([this] { OnParticleComplete(); }, this);
    ++_createdParticleCount;
}

engine::Vector2 TweenUIFlow::ScatterOffset() const {
    // Both components of _randomness bound each axis, with separate random signs. At 40 and 40,
    // equal signs give exactly 40 or -40, and opposite signs give a value between them.
    const float dx = engine::Random::Range(GetRandomMultiplier() * _randomness.x,
                                           GetRandomMultiplier() * _randomness.y);
    const float dy = engine::Random::Range(GetRandomMultiplier() * _randomness.x,
                                           GetRandomMultiplier() * _randomness.y);
    return {dx, dy};
}

engine::Vector2 TweenUIFlow::EndPosition() const {
    // Without an end point the icons fly to the origin.
    return _endPoint ? Planar(_endPoint->position()) : engine::Vector2(0.0f, 0.0f);
}

}  // namespace Glimmets::PvP::UI

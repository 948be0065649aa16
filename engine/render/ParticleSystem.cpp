/*
 * Runs a particle effect's play state as a small timer machine. PlaySelf starts a cycle, Advance
 * moves its time, and StopSelf turns the end of emission into a countdown for the remaining
 * particles. Simulate advances first and then takes the stop action once neither emission nor
 * countdown is left.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/ParticleSimulation.h"

namespace engine {

void ParticleSystem::SetDuration(float seconds) {
    // NaN compares false with both limits, so the clamp could not catch it. The lower limit also
    // keeps the divisor of the loop's fmod above zero.
    if (std::isnan(seconds)) {
        Log::Warning("ParticleSystem on \"" + gameObject().name() + "\": duration is not a number");
        return;
    }
    duration_ = std::clamp(seconds, 0.05f, 100000.0f);
}

void ParticleSystem::SetStartLifetime(float seconds) {
    if (std::isnan(seconds)) {
        Log::Warning("ParticleSystem on \"" + gameObject().name() + "\": lifetime is not a number");
        return;
    }
    startLifetime_ = std::max(seconds, 0.0f);
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>())
        f(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleSystem& system) { system.StopSelf(clear); });
}

void ParticleSystem::PlaySelf() {
    if (playing_ || !isActiveAndEnabled())
        return;
    playing_ = true;
    time_ = 0;
    ++playCount_;
    stopActionDue_ = true;
}

void ParticleSystem::StopSelf(bool clear) {
    // Only a stop that ends a play starts the countdown, so stopping again does not prolong the
    // particles' life.
    if (playing_)
        lingering_ = startLifetime_;
    playing_ = false;
    if (clear)
        lingering_ = 0;
}

void ParticleSystem::Simulate(float dt) {
    Advance(dt);
    if (!stopActionDue_ || isAlive())
        return;
    stopActionDue_ = false;
    if (stopAction == ParticleSystemStopAction::Destroy)
        Destroy(&gameObject());
}

void ParticleSystem::Advance(float dt) {
    if (!playing_) {
        lingering_ = std::max(lingering_ - dt, 0.0f);
        return;
    }
    time_ += dt;
    if (time_ < duration_)
        return;
    if (loop_) {
        // Carries the overshoot into the next cycle: with a duration of 5, a time of 5.1 becomes
        // 0.1.
        time_ = std::fmod(time_, duration_);
        return;
    }
    time_ = duration_;
    StopSelf(false);
}

void ParticleSystem::OnEnableInternal() {
    Engine::Current().Module<ParticleSimulation>().Add(*this);
    if (playOnAwake)
        PlaySelf();
}

void ParticleSystem::OnDisableInternal() {
    StopSelf(true);
    // Without this reset, a system enabled again without playing would take the old play's stop
    // action in its next Simulate.
    stopActionDue_ = false;
    if (auto* simulation = Engine::Current().FindModule<ParticleSimulation>())
        simulation->Remove(*this);
}

}  // namespace engine

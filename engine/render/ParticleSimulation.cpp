/*
 * Keeps plain pointers to the registered particle systems and steps each of them once per frame. A
 * system adds itself when enabled and removes itself when disabled, so the list owns nothing.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"

namespace engine {

ParticleSimulation::ParticleSimulation(Engine& engine) : engine_(engine) {
    engine.AddSlotHook(FrameSlot::Particles, [this] { Update(); });
}

void ParticleSimulation::Add(ParticleSystem& system) {
    systems_.push_back(&system);
}

void ParticleSimulation::Remove(ParticleSystem& system) {
    std::erase(systems_, &system);
}

void ParticleSimulation::Update() {
    float dt = engine_.time().deltaTime;
    for (ParticleSystem* system : systems_)
        system->Simulate(dt);
}

}  // namespace engine

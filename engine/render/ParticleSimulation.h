#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {

class ParticleSystem;

// Advances every enabled particle system in the particles slot of the frame, with the scaled
// frame time.
class ParticleSimulation : public EngineModule {
public:
    explicit ParticleSimulation(Engine& engine);

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

private:
    void Update();

    Engine& engine_;
    std::vector<ParticleSystem*> systems_;
};

}  // namespace engine

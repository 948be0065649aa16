#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

namespace Glimmets {

// Turns the start of its particle effect into a one-shot sound, showing no particles.
class ParticleSound : public engine::Behaviour {
public:
    std::string _particleSound;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> particles_;
    engine::Ref<engine::AudioSource> source_;
};

}  // namespace Glimmets

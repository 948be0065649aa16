/*
 * Polls the particle effect on each update; when it is playing, starts the sound and stops the
 * effect.
 */
#include "foundation/sound/ParticleSound.h"

#include "engine/GameObject.h"

namespace Glimmets {

void ParticleSound::Start() {
    particles_ = GetComponent<engine::ParticleSystem>();
    source_ = GetComponent<engine::AudioSource>();
    if (source_)
        source_->SetClip(_particleSound);
}

void ParticleSound::Update() {
    if (!particles_ || !particles_->isPlaying())
        return;
    if (source_)
        source_->Play();
    // Without the stop, the next update would find the effect still playing and start the sound
    // again.
    particles_->Stop(true, true);
}

}  // namespace Glimmets

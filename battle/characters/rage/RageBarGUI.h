#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace Glimmets::PvP {

// The widgets of a character's rage bar (editor data); any of them may be missing.
struct RageBarGUI {
    engine::Ref<engine::Transform> Parent;
    engine::Ref<engine::Image> FillImage;
    engine::Ref<engine::Image> RageOnImage;
    engine::Ref<engine::ParticleSystem> Particle;
    engine::Ref<engine::AudioSource> RageBarAudioSource;
};

}  // namespace Glimmets::PvP

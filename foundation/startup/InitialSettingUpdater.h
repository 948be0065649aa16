#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/audio/AudioMixer.h"

namespace Glimmets {

// Creates the stored sound settings on a first start and applies them to the mixer.
class InitialSettingUpdater : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioMixer> mixer;
    // The level, in the mixer's dB, that a switched-on group gets.
    int volume = 0;

    void Start() override;
};

}  // namespace Glimmets

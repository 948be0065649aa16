#pragma once

#include <memory>

namespace engine {
class AudioMixer;
}

namespace Glimmets::Content {

// The game's one audio mixer with its exposed group volumes, made once per engine and shared by
// the start-up scene and the settings screen.
std::shared_ptr<engine::AudioMixer> MainMixer();

}  // namespace Glimmets::Content

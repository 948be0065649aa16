#pragma once

#include <string>

namespace engine {

// A group of a mixer that sources send their sound to.
struct AudioMixerGroup {
    std::string mixer;
    std::string name;

    bool operator==(const AudioMixerGroup&) const = default;
};

}  // namespace engine

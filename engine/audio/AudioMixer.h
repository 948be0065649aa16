#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// A mixer: named groups and exposed float parameters (volumes in dB, -80 meaning off). Unknown
// names warn and change nothing.
class AudioMixer {
public:
    explicit AudioMixer(std::string name = "Mixer");

    const std::string& name() const { return name_; }

    // Makes a parameter settable by name, with its starting value.
    void ExposeParameter(const std::string& name, float value = 0);
    // False (and a warning) for an unknown name or a value that is not finite.
    bool SetFloat(const std::string& name, float value);
    // False (and a warning) for an unknown name; value is then left as it was.
    bool GetFloat(const std::string& name, float& value) const;

    void AddGroup(const std::string& name);
    // None (and a warning) for an unknown name.
    std::optional<AudioMixerGroup> FindGroup(const std::string& name) const;

private:
    const float* Find(const std::string& name) const;
    float* Find(const std::string& name);

    std::string name_;
    std::map<std::string, float> parameters_;
    std::set<std::string> groups_;
};

}  // namespace engine

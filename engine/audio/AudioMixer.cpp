/*
 * Keeps named float values and a set of group names, both of which must be registered before they
 * can be used. Reads and writes of a value share one lookup, which also logs the warning for an
 * unknown name.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <utility>

#include "engine/Log.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {}

void AudioMixer::ExposeParameter(const std::string& name, float value) {
    // Exposing a name again overwrites its current value.
    parameters_[name] = value;
}

const float* AudioMixer::Find(const std::string& name) const {
    auto it = parameters_.find(name);
    if (it != parameters_.end())
        return &it->second;
    Log::Warning("Audio mixer \"" + name_ + "\" has no exposed parameter \"" + name + "\"");
    return nullptr;
}

float* AudioMixer::Find(const std::string& name) {
    // Reuses the const lookup and its warning. Casting const away is allowed because this overload
    // runs on a mixer that is not const.
    return const_cast<float*>(std::as_const(*this).Find(name));
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    float* parameter = Find(name);
    if (!parameter)
        return false;
    if (!std::isfinite(value)) {
        Log::Warning("Audio mixer \"" + name_ + "\": parameter \"" + name +
                     "\" cannot be set to a value that is not finite");
        return false;
    }
    *parameter = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    const float* parameter = Find(name);
    if (!parameter)
        return false;
    value = *parameter;
    return true;
}

void AudioMixer::AddGroup(const std::string& name) {
    groups_.insert(name);
}

std::optional<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    if (groups_.count(name))
        return AudioMixerGroup{name_, name};
    Log::Warning("Audio mixer \"" + name_ + "\" has no group \"" + name + "\"");
    return std::nullopt;
}

}  // namespace engine

/*
 * Hooks itself into the audio slot of the frame and advances each registered source from there. It
 * also serves as the clip lookup and the play log that sources use. Sources are held as plain
 * pointers without ownership, so each must be removed before it is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
    engine.AddSlotHook(FrameSlot::Audio, [this] { Update(); });
}

void AudioSystem::AddClip(AudioClip clip) {
    if (clip.name.empty() || !std::isfinite(clip.length) || clip.length <= 0) {
        Log::Warning("Audio clip \"" + clip.name +
                     "\" refused: it needs a name and a positive length");
        return;
    }
    // The key is copied out first because the move may leave clip.name empty.
    std::string name = clip.name;
    clips_[name] = std::move(clip);
}

std::optional<AudioClip> AudioSystem::FindClip(const std::string& name) const {
    auto it = clips_.find(name);
    if (it == clips_.end())
        return std::nullopt;
    return it->second;
}

void AudioSystem::Record(AudioPlay play) {
    // Dropping the oldest entry before adding keeps the log at no more than kPlayHistory entries.
    if (plays_.size() == kPlayHistory)
        plays_.pop_front();
    plays_.push_back(std::move(play));
}

void AudioSystem::Add(AudioSource& source) {
    sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase(sources_, &source);
}

void AudioSystem::Update() {
    float dt = engine_.time().unscaledDeltaTime;
    for (AudioSource* source : sources_)
        source->Advance(dt);
}

}  // namespace engine

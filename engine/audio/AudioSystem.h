#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource;

// One start of a sound: the clip, the source's object, the volume it started at and whether it
// was a one-shot.
struct AudioPlay {
    std::string clip;
    std::string source;
    float volume = 1;
    bool oneShot = false;
};

// The sound clips by name, the most recent sounds started (tests read them), and the sources it
// advances in the audio slot of every frame (after the cameras) with the unscaled frame time.
class AudioSystem : public EngineModule {
public:
    // How many of the latest plays are kept; older ones are dropped.
    static constexpr std::size_t kPlayHistory = 256;

    explicit AudioSystem(Engine& engine);

    // Adds or replaces a clip; one without a name or a positive length is refused with a
    // warning.
    void AddClip(AudioClip clip);
    std::optional<AudioClip> FindClip(const std::string& name) const;

    // Oldest first.
    const std::deque<AudioPlay>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    void Record(AudioPlay play);

    void Add(AudioSource& source);
    void Remove(AudioSource& source);

private:
    void Update();

    Engine& engine_;
    std::map<std::string, AudioClip> clips_;
    std::deque<AudioPlay> plays_;
    std::vector<AudioSource*> sources_;
};

}  // namespace engine

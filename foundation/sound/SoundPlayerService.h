#pragma once

#include <string>

#include "foundation/sound/SoundSource.h"

namespace engine {
class GameObject;
}

namespace Glimmets {

// Finds sounds in an object's bank and plays, stops or adjusts them. Sound effects play only while
// the "SoundFxSetting" preference is 1 and music only while "MusicSetting" is 1, the keys the
// settings screen writes.
class SoundPlayerService {
public:
    static void Play(Sound& sound, bool loop);
    static void Play(engine::GameObject& object, SoundType type, bool loop, bool randomizePitch);
    static void Play(engine::GameObject& object, const std::string& name, bool loop,
                     bool randomizePitch);
    static void DelayedPlay(engine::GameObject& object, SoundType type, float delay, bool loop,
                            bool randomizePitch);
    static void DelayedPlay(engine::GameObject& object, const std::string& name, float delay,
                            bool loop, bool randomizePitch);
    static void PlayMusic(engine::GameObject& object, const std::string& name, bool loop);
    static bool ControlSound(engine::GameObject& object, const std::string& name);
    static void Stop(engine::GameObject& object, const std::string& name);
    static void ChangeVolume(engine::GameObject& object, const std::string& name, float volume);
    static void ChangeSpeed(engine::GameObject& object, const std::string& name, float speed);

private:
    static bool EffectsOn();
    static bool MusicOn();
    static void PlayFound(Sound* sound, bool loop, bool randomizePitch);
};

}  // namespace Glimmets

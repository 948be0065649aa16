/*
 * Gives each authored sound an audio source and finds sounds by type or name. Until Awake has run
 * a sound has no source, and SoundPlayerService then skips it.
 */
#include "foundation/sound/SoundSource.h"

#include "engine/GameObject.h"
#include "foundation/sound/SoundPlayerService.h"

namespace Glimmets {

void SoundSource::Awake() {
    for (Sound& sound : sounds) {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        source.SetClip(sound.clip);
        source.SetVolume(sound.volume);
        sound.source = source;
    }
}

// The pointer leads into the sounds vector, so adding or removing sounds can invalidate it.
Sound* SoundSource::Find(SoundType type) {
    for (Sound& sound : sounds)
        if (sound.soundType == type)
            return &sound;
    return nullptr;
}

Sound* SoundSource::Find(const std::string& name) {
    for (Sound& sound : sounds)
        if (sound.name == name)
            return &sound;
    return nullptr;
}

// Goes through the service so that the effects setting is respected.
void SoundSource::PlayFirst(SoundType type) {
    SoundPlayerService::Play(gameObject(), type, false, false);
}

}  // namespace Glimmets

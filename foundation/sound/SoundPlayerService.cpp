/*
 * Looks up a sound in an object's SoundSource and drives that sound's audio source. The Play
 * overloads meet in PlayFound, which checks the effects setting; delayed plays come back through
 * Play when their time is up, and music takes its own path with its own setting. Stopping, volume
 * and speed ignore both settings.
 */
#include "foundation/sound/SoundPlayerService.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"

namespace Glimmets {
namespace {

// Logs the same error for an object without a bank as for a bank without the sound; callers get
// null and do nothing more.
template <class Key>
Sound* FindIn(engine::GameObject& object, const Key& key) {
    auto* bank = object.GetComponent<SoundSource>();
    Sound* sound = bank ? bank->Find(key) : nullptr;
    if (!sound)
        engine::Log::Error("Sound not found on " + object.name());
    return sound;
}

template <class Key>
void DelayedPlayFound(engine::GameObject& object, const Key& key, float delay, bool loop,
                      bool randomizePitch) {
    engine::GameObject* target = &object;
    // The key is copied because the caller's may be gone when the call fires. The look-up and the
    // setting check happen then, so a setting switched off during the delay silences the sound.
    engine::Tweens::DelayedCall(object, delay, [target, key, loop, randomizePitch] {
        SoundPlayerService::Play(*target, key, loop, randomizePitch);
    });
}

}  // namespace

// Any stored value other than 1 counts as off.
bool SoundPlayerService::EffectsOn() {
    return engine::PlayerPrefs::GetInt("SoundFxSetting") == 1;
}
bool SoundPlayerService::MusicOn() {
    return engine::PlayerPrefs::GetInt("MusicSetting") == 1;
}

void SoundPlayerService::Play(Sound& sound, bool loop) {
    PlayFound(&sound, loop, false);
}

void SoundPlayerService::PlayFound(Sound* sound, bool loop, bool randomizePitch) {
    if (!sound || !sound->source || !EffectsOn())
        return;
    engine::AudioSource& source = *sound->source;
    // Set on each play, as the source is reused and would keep the loop flag of its last play.
    source.loop = loop;
    if (randomizePitch)
        source.SetPitch(source.pitch() * (1.0f + engine::Random::Range(-10, 11) * 0.01f));
    source.Play();
}

void SoundPlayerService::Play(engine::GameObject& object, SoundType type, bool loop,
                              bool randomizePitch) {
    PlayFound(FindIn(object, type), loop, randomizePitch);
}

void SoundPlayerService::Play(engine::GameObject& object, const std::string& name, bool loop,
                              bool randomizePitch) {
    PlayFound(FindIn(object, name), loop, randomizePitch);
}

void SoundPlayerService::DelayedPlay(engine::GameObject& object, SoundType type, float delay,
                                     bool loop, bool randomizePitch) {
    DelayedPlayFound(object, type, delay, loop, randomizePitch);
}

void SoundPlayerService::DelayedPlay(engine::GameObject& object, const std::string& name,
                                     float delay, bool loop, bool randomizePitch) {
    DelayedPlayFound(object, name, delay, loop, randomizePitch);
}

void SoundPlayerService::PlayMusic(engine::GameObject& object, const std::string& name, bool loop) {
    Sound* sound = FindIn(object, name);
    if (!sound || !sound->source || !MusicOn())
        return;
    sound->source->loop = loop;
    sound->source->Play();
}

// Tells whether the sound is playing now; a missing sound is logged and gives false.
bool SoundPlayerService::ControlSound(engine::GameObject& object, const std::string& name) {
    Sound* sound = FindIn(object, name);
    return sound && sound->source && sound->source->isPlaying();
}

void SoundPlayerService::Stop(engine::GameObject& object, const std::string& name) {
    if (Sound* sound = FindIn(object, name); sound && sound->source)
        sound->source->Stop();
}

// Changes the live source only; the volume authored in Sound stays as it was.
void SoundPlayerService::ChangeVolume(engine::GameObject& object, const std::string& name,
                                      float volume) {
    if (Sound* sound = FindIn(object, name); sound && sound->source)
        sound->source->SetVolume(volume);
}

// Sets the pitch outright, replacing an earlier random variation.
void SoundPlayerService::ChangeSpeed(engine::GameObject& object, const std::string& name,
                                     float speed) {
    if (Sound* sound = FindIn(object, name); sound && sound->source)
        sound->source->SetPitch(speed);
}

}  // namespace Glimmets

#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// Plays clips registered with the AudioSystem. Headless: it keeps the playback state and every
// start of a sound is recorded in the AudioSystem's recent plays. Playback runs in unscaled time
// (sound does not slow with the game) and a clip that does not loop ends after
// length / |pitch| seconds.
class AudioSource : public Component {
public:
    // Plays the clip whenever the source becomes enabled and active (on unless set).
    bool playOnAwake = true;
    bool loop = false;
    // Muted sources play on, silently.
    bool mute = false;
    std::optional<AudioMixerGroup> outputGroup;

    const std::string& clip() const { return clip_; }
    // "" for none; an unknown clip warns and keeps the current one.
    void SetClip(const std::string& clip);
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    // Clamped to -3..3; a negative pitch plays backwards from the end.
    void SetPitch(float pitch);

    // Plays the clip from its start (restarting it if it plays). Without a clip, or while the
    // source is disabled or inactive, it warns and does nothing.
    void Play();
    // Plays the clip after the given seconds (a negative delay plays now). The source counts as
    // playing from the call; the sound is recorded when it starts.
    void PlayDelayed(float seconds);
    // Plays a clip once on top of whatever plays, at volume() * volumeScale; isPlaying does not
    // follow it.
    void PlayOneShot(const std::string& clip, float volumeScale = 1);
    // Stops the clip and any delayed start.
    void Stop();

    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return time_; }

    // Advances by dt seconds of unscaled time (the AudioSystem calls it).
    void Advance(float dt);

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    bool CanPlay(const std::string& clip, const char* action) const;
    void Start();
    float ClipLength() const;

    std::string clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool playing_ = false;
    std::optional<float> delay_;  // seconds left before a delayed start
    float time_ = 0;
};

}  // namespace engine

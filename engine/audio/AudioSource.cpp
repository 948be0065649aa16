/*
 * Runs the playback state of one sound source and reports each started sound to the audio system.
 * Enabling registers the source there, and from then on the system's per-frame Advance counts down
 * a delay, moves the time and ends or wraps the clip. Immediate and delayed plays both begin in
 * Start, while one-shots are only recorded and leave the playback state alone.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

AudioSystem& Audio() {
    return Engine::Current().Module<AudioSystem>();
}

}  // namespace

void AudioSource::SetClip(const std::string& clip) {
    if (!clip.empty() && !Audio().FindClip(clip)) {
        Log::Warning("Audio clip \"" + clip + "\" not found (source on \"" + gameObject().name() +
                     "\")");
        return;
    }
    // Setting the same clip again does not interrupt it.
    if (clip != clip_)
        Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    // NaN would pass through the clamp unchanged, so it is refused first; infinities are simply
    // clamped.
    if (std::isnan(volume)) {
        Log::Warning("AudioSource on \"" + gameObject().name() + "\": volume is not a number");
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) {
        Log::Warning("AudioSource on \"" + gameObject().name() + "\": pitch is not a number");
        return;
    }
    pitch_ = std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::Play() {
    if (!CanPlay(clip_, "play"))
        return;
    delay_.reset();
    Start();
}

void AudioSource::PlayDelayed(float seconds) {
    // Written as a negation so that NaN, which fails every comparison, also starts at once.
    if (!(seconds > 0)) {
        Play();
        return;
    }
    if (!CanPlay(clip_, "play"))
        return;
    playing_ = true;
    time_ = 0;
    delay_ = seconds;
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    if (!CanPlay(clip, "play a one-shot"))
        return;
    if (std::isnan(volumeScale)) {
        Log::Warning("AudioSource on \"" + gameObject().name() +
                     "\": volume scale is not a number");
        return;
    }
    // Only the lower end of the scale is limited: volume 0.5 with scale 3 records 1.5.
    Audio().Record({clip, gameObject().name(), volume_ * std::max(volumeScale, 0.0f), true});
}

void AudioSource::Stop() {
    playing_ = false;
    delay_.reset();
    time_ = 0;
}

void AudioSource::Advance(float dt) {
    if (!playing_)
        return;
    if (delay_) {
        *delay_ -= dt;
        if (*delay_ > 0)
            return;
        // With 0.02 s left and a frame of 0.05 s, the delay reaches -0.03, so the clip moves on by
        // 0.03 s in this same frame.
        dt = -*delay_;  // the part of the frame after the start
        delay_.reset();
        Start();
    }
    float length = ClipLength();
    time_ += dt * pitch_;
    if (loop && length > 0) {
        // fmod keeps the sign of the time, so backwards play can land below zero: -0.25 in a 2 s
        // clip wraps to 1.75.
        time_ = std::fmod(time_, length);
        if (time_ < 0)
            time_ += length;
        return;
    }
    // At pitch 0 neither end test holds, so the source stays playing with its time standing still.
    bool ended = pitch_ > 0 ? time_ >= length : pitch_ < 0 && time_ <= 0;
    if (ended)
        Stop();
}

void AudioSource::OnEnableInternal() {
    Audio().Add(*this);
    if (playOnAwake && !clip_.empty())
        Play();
}

void AudioSource::OnDisableInternal() {
    // Clears any pending delay, so enabling the source later does not resume an old start.
    Stop();
    if (auto* system = Engine::Current().FindModule<AudioSystem>())
        system->Remove(*this);
}

bool AudioSource::CanPlay(const std::string& clip, const char* action) const {
    std::string problem;
    if (clip.empty())
        problem = "has no clip to " + std::string(action);
    else if (!Audio().FindClip(clip))
        problem = "cannot " + std::string(action) + " unknown clip \"" + clip + "\"";
    else if (!isActiveAndEnabled())
        problem = "is disabled and cannot " + std::string(action);
    if (problem.empty())
        return true;
    Log::Warning("AudioSource on \"" + gameObject().name() + "\" " + problem);
    return false;
}

void AudioSource::Start() {
    playing_ = true;
    // Backwards play has to begin at the end, since Advance treats time 0 as finished for a
    // negative pitch.
    time_ = pitch_ < 0 ? ClipLength() : 0;
    Audio().Record({clip_, gameObject().name(), volume_, false});
}

float AudioSource::ClipLength() const {
    auto clip = Audio().FindClip(clip_);
    return clip ? clip->length : 0;
}

}  // namespace engine

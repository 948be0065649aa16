#pragma once

#include "engine/Component.h"

namespace engine {

// What a particle system does once it has stopped and its last particles have died.
enum class ParticleSystemStopAction {
    None,
    Destroy,  // destroys its game object at the end of that frame (one-shot copies)
};

// A particle effect. Headless: it keeps the play state the game drives (playing, time, the
// particles still alive) and counts its plays. Advanced by the ParticleSimulation with the scaled
// frame time while it is enabled and active.
class ParticleSystem : public Component {
public:
    // Length of one emission cycle in seconds (5 unless set), clamped to 0.05..100000; a
    // non-looping system stops emitting at its end.
    float duration() const { return duration_; }
    void SetDuration(float seconds);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // How long particles outlive the emission (5 s unless set, at least 0).
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds);
    // Plays whenever the system becomes enabled and active (on unless set).
    bool playOnAwake = true;
    // Taken once per play, when the play has ended by itself or by Stop; disabling the system
    // takes none.
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    // Starts emitting from time 0 unless already playing; ignored while the object is inactive.
    // With children, every particle system below this object (active ones) plays too.
    void Play(bool withChildren = true);
    // Stops emitting; with clear the particles vanish at once, otherwise they live out their
    // lifetime.
    void Stop(bool withChildren = true, bool clear = false);

    bool isPlaying() const { return playing_; }
    // Playing, or particles are still alive after a stop.
    bool isAlive() const { return playing_ || lingering_ > 0; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    // Plays started (restarts included) since the system was made.
    int playCount() const { return playCount_; }

    // Advances by dt seconds and takes the stop action of a play that has ended (the
    // ParticleSimulation calls it).
    void Simulate(float dt);

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& f);
    void PlaySelf();
    void StopSelf(bool clear);
    void Advance(float dt);

    float duration_ = 5;
    bool loop_ = true;
    float startLifetime_ = 5;
    bool playing_ = false;
    float time_ = 0;
    float lingering_ = 0;  // seconds the particles still live after a stop
    int playCount_ = 0;
    bool stopActionDue_ = false;  // a play began whose end has not been acted on
};

}  // namespace engine

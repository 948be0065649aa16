#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
struct ClipStateData;
}

// A handle to the state of a clip or a mixer on one layer of an animation player: its time,
// speed, weight and the events of its current play. Reads as empty once the player is gone; an
// empty handle reads defaults and ignores every change.
class ClipState {
public:
    ClipState() = default;

    explicit operator bool() const { return Live() != nullptr; }
    // The clip or mixer name; empty for an empty handle.
    std::string name() const;

    // Seconds into the play (counting whole loops of a looping clip).
    float time() const;
    // Jumps without firing the events in between; events at the new time fire when reached.
    void SetTime(float seconds);
    // Time over length: 1 is the end of the first pass, 2 the end of the second loop.
    float normalizedTime() const;
    void SetNormalizedTime(float normalizedTime);
    float length() const;
    bool isLooping() const;

    // Playback speed; negative plays backwards (events fire only forwards).
    float speed() const;
    void SetSpeed(float speed);
    // Weight within the layer, 0..1 (clamped); setting it ends a fade.
    float weight() const;
    void SetWeight(float weight);
    bool isPlaying() const;

    // Mixers: the parameter between the child at 0 and the child at 1 (clamped), and each
    // child's share of the weight. A plain clip warns and ignores the parameter.
    bool isMixer() const;
    float parameter() const;
    void SetParameter(float parameter);
    float childWeight(int index) const;

    // Calls back when the play reaches the normalised time (clamped to 0..1; 1 is the end; a
    // looping clip fires on every loop), unless owner has been destroyed by then. The event
    // belongs to this play: the next play of the state starts without it.
    void AddEvent(Object& owner, float normalizedTime, std::function<void()> callback);
    // Events added to this play (the clip's authored events are not counted).
    int eventCount() const;
    void ClearEvents();

    void Stop();

private:
    friend class AnimationLayer;
    explicit ClipState(std::weak_ptr<detail::ClipStateData> data) : data_(std::move(data)) {}
    detail::ClipStateData* Live() const;

    std::weak_ptr<detail::ClipStateData> data_;
};

}  // namespace engine

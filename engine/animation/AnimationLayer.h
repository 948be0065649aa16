#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ClipState.h"

namespace engine {

class AnimationPlayer;

namespace detail {
struct ClipStateData;
struct Liveness;
}  // namespace detail

// One layer of an animation player: a weight, an optional body mask and the clip states played
// on it. The layer's current play is the last one started; only it fires events.
class AnimationLayer {
public:
    AnimationLayer(AnimationPlayer& player, int index);
    ~AnimationLayer();
    AnimationLayer(const AnimationLayer&) = delete;
    AnimationLayer& operator=(const AnimationLayer&) = delete;

    int index() const { return index_; }

    // 0..1 (clamped).
    float weight() const { return weight_; }
    void SetWeight(float weight);
    // A mask added to the player, or "" for the whole body.
    const std::string& mask() const { return mask_; }
    void SetMask(const std::string& mask);

    // Starts a new play of a clip or mixer from fromTime seconds: weight 1 at once, every other
    // state of the layer stops. Without a speed the state keeps its own (1 at first). Unknown
    // names warn and give an empty handle.
    ClipState Play(const std::string& name, std::optional<float> speed = std::nullopt,
                   float fromTime = 0);
    // Starts a new play that fades in while the others fade out, every weight moving by
    // 1 / duration per second; a state that reaches weight 0 stops. A duration of 0 or less
    // plays at once.
    ClipState CrossFade(const std::string& name, float duration,
                        std::optional<float> speed = std::nullopt, float fromTime = 0);
    // A linear mixer of two clips (child0 at parameter 0, child1 at parameter 1) that can then
    // be played by name on this layer. The name must not be taken by a clip or another mixer.
    ClipState CreateMixer(const std::string& name, const std::string& child0,
                          const std::string& child1);

    // The state of a clip or mixer that has been played or created on this layer; empty if none.
    ClipState GetState(const std::string& name) const;
    // The state of the last play started on this layer; empty once it is stopped.
    ClipState current() const;

    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    void Stop();
    void Stop(const std::string& name);

    // Advances every playing state by dt seconds and fires the current play's events. Returns
    // false when a callback destroyed the player (nothing may be touched then).
    bool Update(float dt, const detail::Liveness& player);

private:
    using StatePtr = std::shared_ptr<detail::ClipStateData>;

    StatePtr Find(const std::string& name) const;
    StatePtr FindOrCreate(const std::string& name);
    bool IsKnown(const std::string& name) const;
    void BeginPlay(const StatePtr& state, std::optional<float> speed, float fromTime);
    void EndPlay(detail::ClipStateData& state);
    bool Advance(const StatePtr& state, float dt, const detail::Liveness& player);
    bool FireEvents(const StatePtr& state, double until, const detail::Liveness& player);
    void Fade(detail::ClipStateData& state, float dt);

    AnimationPlayer& player_;
    int index_;
    float weight_ = 1;
    std::string mask_;
    std::vector<StatePtr> states_;
    StatePtr current_;
};

}  // namespace engine

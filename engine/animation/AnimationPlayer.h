#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLayer.h"
#include "engine/animation/ClipState.h"

namespace engine {

// The animation playback component: authored clips and masks, layers that play them, and the
// handlers that the clips' authored events call by name. Advanced by the AnimationSystem in the
// animation phase of every frame while it is enabled and active, with the scaled frame time.
class AnimationPlayer : public Component {
public:
    static constexpr int kMaxLayers = 8;

    AnimationPlayer();
    ~AnimationPlayer() override;

    // Adds or replaces a clip; the next play of that name uses the new data. A clip without a
    // name or without a positive length is refused with a warning; event times are clamped to
    // 0..1.
    void AddClip(AnimationClip clip);
    bool HasClip(const std::string& name) const;
    std::shared_ptr<const AnimationClip> FindClip(const std::string& name) const;

    // Body masks that layers can be limited to, by name.
    void AddMask(const std::string& name);
    bool HasMask(const std::string& name) const;

    // The handler called by authored events with this function name (replaces any earlier one)
    // while owner lives. Events without a handler warn once per name.
    void SetEventHandler(Object& owner, const std::string& functionName,
                         std::function<void()> handler);

    // Layer index, created on first use; indices outside 0..kMaxLayers-1 warn and give null.
    AnimationLayer* GetLayer(int index);
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Layer 0.
    ClipState Play(const std::string& name, std::optional<float> speed = std::nullopt,
                   float fromTime = 0);
    ClipState CrossFade(const std::string& name, float duration,
                        std::optional<float> speed = std::nullopt, float fromTime = 0);

    // Every layer.
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // The state of that name on the lowest layer that has one.
    ClipState GetState(const std::string& name) const;
    void Stop();
    void Stop(const std::string& name);

    // Advances every layer by dt seconds (the AnimationSystem calls it).
    void Update(float dt);

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    friend class AnimationLayer;

    // True for a clip or a mixer of some layer; warns otherwise.
    bool Knows(const std::string& name) const;
    void WarnUnknown(const std::string& name) const;
    void DispatchAuthoredEvent(const std::string& functionName, const std::string& clip);
    std::string Describe() const;

    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::set<std::string> masks_;
    struct Handler {
        Ref<Object> owner;
        std::function<void()> call;
    };

    std::map<std::string, Handler> handlers_;
    std::set<std::string> missingHandlersReported_;
    std::vector<std::unique_ptr<AnimationLayer>> layers_;
};

}  // namespace engine

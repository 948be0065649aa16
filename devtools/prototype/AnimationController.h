#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationClip.h"

namespace engine {
class AnimationPlayer;
}

namespace Glimmets {

// The prototype creature's animation: an idle clip and a walk/run blend, cross-faded. Without
// both walk and run clips there is no blend, and moving does nothing.
class AnimationController : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr const char* kMovementMixer = "Movement";

    engine::Ref<engine::AnimationPlayer> _animation;
    engine::AnimationClip _idle;
    engine::AnimationClip _walk;
    engine::AnimationClip _run;
    bool _movementMixer = false;

    void Awake() override;
    virtual void Idle();
    virtual void StartMove();
    // 0 walks, 1 runs, blended between.
    virtual void Move(float speed);
    bool IsMoving() const;
    bool IsIdle() const;

protected:
    // Adds the clip to the player when it is not there yet; false without a player or a name.
    bool Ensure(const engine::AnimationClip& clip) const;
};

}  // namespace Glimmets

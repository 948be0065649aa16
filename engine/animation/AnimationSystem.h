#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {

class AnimationPlayer;
class Animator;

// Advances every enabled animation player, then every enabled animator, in the animation phase
// of the frame, each in the order they were enabled, with the scaled frame time. Clip events
// fire there.
class AnimationSystem : public EngineModule {
public:
    explicit AnimationSystem(Engine& engine);

    void Add(AnimationPlayer& player);
    void Remove(AnimationPlayer& player);
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    void Update();

    Engine& engine_;
    std::vector<AnimationPlayer*> players_;
    std::vector<Animator*> animators_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {

class AnimationPlayer;

// Advances every enabled animation player in the animation phase of the frame, in the order they
// were enabled, with the scaled frame time. Clip events fire there.
class AnimationSystem : public EngineModule {
public:
    explicit AnimationSystem(Engine& engine);

    void Add(AnimationPlayer& player);
    void Remove(AnimationPlayer& player);

private:
    void Update();

    Engine& engine_;
    std::vector<AnimationPlayer*> players_;
};

}  // namespace engine

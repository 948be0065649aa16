#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/AnimationPlayer.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    engine.AddPhaseHook(FramePhase::Animation, [this] { Update(); });
}

void AnimationSystem::Add(AnimationPlayer& player) {
    players_.push_back(&player);
}

void AnimationSystem::Remove(AnimationPlayer& player) {
    std::erase(players_, &player);
}

void AnimationSystem::Update() {
    // Callbacks may enable, disable or destroy players: walk handles taken before the first one.
    std::vector<Ref<AnimationPlayer>> players(players_.begin(), players_.end());
    float dt = engine_.time().deltaTime;
    for (const auto& ref : players)
        if (AnimationPlayer* player = ref.Get(); player && player->isActiveAndEnabled())
            player->Update(dt);
}

}  // namespace engine

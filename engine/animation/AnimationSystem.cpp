#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    engine.AddSlotHook(FrameSlot::Animation, [this] { Update(); });
}

void AnimationSystem::Add(AnimationPlayer& player) {
    players_.push_back(&player);
}

void AnimationSystem::Remove(AnimationPlayer& player) {
    std::erase(players_, &player);
}

void AnimationSystem::Add(Animator& animator) {
    animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::erase(animators_, &animator);
}

void AnimationSystem::Update() {
    // Callbacks may enable, disable or destroy players: walk handles taken before the first one.
    std::vector<Ref<AnimationPlayer>> players(players_.begin(), players_.end());
    float dt = engine_.time().deltaTime;
    for (const auto& ref : players)
        if (AnimationPlayer* player = ref.Get(); player && player->isActiveAndEnabled())
            player->Update(dt);
    // Animators run no callbacks: none can change the list while it is walked.
    for (Animator* animator : animators_)
        animator->Update(dt);
}

}  // namespace engine

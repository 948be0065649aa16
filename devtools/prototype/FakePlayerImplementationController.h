#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Glimmets {

// The fake player's animator, whose clip event tells that its animation has ended.
class FakePlayerAnimator : public engine::Behaviour {
public:
    std::function<void()> OnAnimationEnd;
    engine::Ref<engine::Animator> Animator;

    void AnimationEnd() {
        if (OnAnimationEnd)
            OnAnimationEnd();
    }
};

// The fake player's root.
class FakePlayerRoot : public engine::Behaviour {
public:
    engine::Ref<Glimmets::FakePlayerAnimator> FakePlayerAnimator;
};

// Spawns the fake player at the starting point nearest the real player and starts its animator
// a moment later. The delayed call dies with this controller.
class FakePlayerImplementationController : public engine::Behaviour {
public:
    static constexpr float kAnimatorDelay = 0.8f;
    static constexpr float kFarAway = 9999;
    static constexpr const char* kPlayedKey = "FakePlayerAnimation";

    std::vector<engine::Ref<engine::Transform>> _potentialStartingPoints;
    engine::Prefab FakePlayerTemplate;
    engine::Ref<FakePlayerRoot> FakePlayer;

    void Init(const engine::Vector3& playerPosition);

private:
    engine::Transform* NearestStartingPoint(const engine::Vector3& playerPosition) const;
};

}  // namespace Glimmets

/*
 * Picks a starting point, spawns the fake player there and enables its animator after a delay.
 * Init drives it all, and the delayed call finds the spawned object through the FakePlayer field.
 */
#include "devtools/prototype/FakePlayerImplementationController.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"

namespace Glimmets {

engine::Transform* FakePlayerImplementationController::NearestStartingPoint(
    const engine::Vector3& playerPosition) const {
    if (_potentialStartingPoints.empty())
        return nullptr;
    engine::Transform* nearest = _potentialStartingPoints.front().Get();
    // Unset points count as kFarAway, and only a smaller distance wins. If no point is nearer than
    // 9999, the first entry is returned, which is null when that entry is unset.
    float best = kFarAway;
    for (const auto& point : _potentialStartingPoints) {
        const float distance = point ? glm::distance(point->position(), playerPosition) : kFarAway;
        if (distance < best) {
            best = distance;
            nearest = point.Get();
        }
    }
    return nearest;
}

void FakePlayerImplementationController::Init(const engine::Vector3& playerPosition) {
    // Scheduled before the spawn below, but FakePlayer is read only when the call runs, 0.8
    // seconds later, so it sees the new object.
    engine::Tweens::DelayedCall(*this, kAnimatorDelay, [this] {
        auto* root = FakePlayer.Get();
        auto* animator =
            root && root->FakePlayerAnimator ? root->FakePlayerAnimator.Get() : nullptr;
        if (animator && animator->Animator)
            animator->Animator->SetEnabled(true);
    });
    engine::Transform* point = NearestStartingPoint(playerPosition);
    if (point && FakePlayerTemplate.build) {
        auto& spawned = engine::Instantiate(FakePlayerTemplate, point->position(),
                                            engine::Quaternion(1, 0, 0, 0));
        FakePlayer = spawned.GetComponent<FakePlayerRoot>();
    }
    // Written even when no point or template was there and nothing was spawned.
    engine::PlayerPrefs::SetInt(kPlayedKey, 1);
}

}  // namespace Glimmets

/*
 * Answers three questions about an object by walking its enabled canvas groups from the object up
 * through its parents: the product of their alphas, and whether interaction and raycasts are
 * allowed. Nothing is cached here, so each query sees the current settings. Changes that affect
 * which graphics can be hit are reported to the event system, whose cached targets then go stale.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Calls visit with every enabled group on the object and above it until visit returns false.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->isActiveAndEnabled() && !visit(*group))
                return;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    // Setting the same value again leaves the cached raycast targets valid.
    if (blocks == blocksRaycasts_)
        return;
    blocksRaycasts_ = blocks;
    EventSystem::RaycastTargetsChanged();
}

void CanvasGroup::OnEnableInternal() {
    EventSystem::RaycastTargetsChanged();
}

void CanvasGroup::OnDisableInternal() {
    EventSystem::RaycastTargetsChanged();
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Alpha 0.5 inside a group of 0.5 gives 0.25; without groups it stays 1.
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // The first group that refuses ends the walk, so allowed holds its answer.
        allowed = group.interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.blocksRaycasts();
        return allowed;
    });
    return allowed;
}

}  // namespace engine

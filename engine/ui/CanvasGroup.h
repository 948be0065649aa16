#pragma once

#include "engine/Component.h"

namespace engine {

class GameObject;

// Alpha, interactivity and raycast blocking for the object it sits on and everything below it.
// Nested groups combine: alphas multiply, and any group that turns a flag off turns it off
// below it. Disabled groups have no effect.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    // Clamped into [0, 1].
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);

    // The combined effect of the groups on an object and above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine

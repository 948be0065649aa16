/*
 * Keeps a widget's input state and shows it as an override sprite on the target image. Each setter
 * stores its change and then calls UpdateVisualState, which picks the sprite afresh from the
 * current state.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // A press doesn't outlive the loss of interaction, so switching it back on starts unpressed.
    if (!interactable)
        pressed_ = false;
    UpdateVisualState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTransition(SelectableTransition transition) {
    // Clear the override before switching: under a transition other than SpriteSwap,
    // UpdateVisualState returns early and would leave the old sprite showing.
    if (Image* image = targetGraphic())
        image->SetOverrideSprite("");
    transition_ = transition;
    UpdateVisualState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
    // All four names are checked before anything is stored, so one unknown name can't leave a
    // half-applied state.
    for (const std::string* name : {&state.highlightedSprite, &state.pressedSprite,
                                    &state.selectedSprite, &state.disabledSprite})
        if (!SpriteRegistry::CheckName(*name))
            return;
    spriteState_ = state;
    UpdateVisualState();
}

Image* Selectable::targetGraphic() const {
    return targetGraphic_ ? targetGraphic_.Get() : GetComponent<Image>();
}

void Selectable::SetTargetGraphic(Image* image) {
    // Must run before the assignment, while targetGraphic() still finds the old image.
    if (Image* previous = targetGraphic())
        previous->SetOverrideSprite("");
    targetGraphic_ = image;
    UpdateVisualState();
}

void Selectable::SetPressed(bool pressed) {
    pressed_ = pressed;
    UpdateVisualState();
}

void Selectable::OnDisableInternal() {
    pressed_ = false;
    UpdateVisualState();
}

void Selectable::UpdateVisualState() {
    Image* image = targetGraphic();
    if (!image || transition_ != SelectableTransition::SpriteSwap)
        return;
    // Tested first because IsInteractable() is also false for an inactive widget, which would
    // otherwise get the disabled sprite.
    if (!isActiveAndEnabled())
        image->SetOverrideSprite("");
    else if (!IsInteractable())
        image->SetOverrideSprite(spriteState_.disabledSprite);
    else
        image->SetOverrideSprite(pressed_ ? spriteState_.pressedSprite : "");
}

}  // namespace engine

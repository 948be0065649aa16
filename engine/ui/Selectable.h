#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Image;

enum class SelectableTransition { None, SpriteSwap };

// Sprites a selectable shows in its states under SpriteSwap (the normal look is the target
// image's own sprite). Headless widgets are never highlighted or selected; those two are kept
// for the content that sets them.
struct SpriteState {
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string selectedSprite;
    std::string disabledSprite;

    bool operator==(const SpriteState&) const = default;
};

// The base of widgets the user works (button, toggle, slider, text input): whether it takes
// input, and its state look.
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, active and enabled, and allowed by every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    SelectableTransition transition() const { return transition_; }
    void SetTransition(SelectableTransition transition);
    const SpriteState& spriteState() const { return spriteState_; }
    // A state with an unknown sprite name logs a warning and changes nothing.
    void SetSpriteState(const SpriteState& state);
    // The image that shows the states; the image on this object unless set.
    Image* targetGraphic() const;
    void SetTargetGraphic(Image* image);

protected:
    void SetPressed(bool pressed);
    void OnEnableInternal() override { UpdateVisualState(); }
    void OnDisableInternal() override;

private:
    void UpdateVisualState();

    bool interactable_ = true;
    bool pressed_ = false;
    SelectableTransition transition_ = SelectableTransition::None;
    SpriteState spriteState_;
    Ref<Image> targetGraphic_;
};

}  // namespace engine

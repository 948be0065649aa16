#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch; a click flips it when it is interactable.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Invoked with the new state whenever it changes.
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    bool isOn_ = true;
};

}  // namespace engine

#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A push button: a press shows the pressed look, and a release over the button clicks it.
class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // A click as the user makes one: invokes onClick when the button is interactable, and says
    // whether it did. (onClick.Invoke() calls the listeners in any state.)
    bool Click();

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace engine

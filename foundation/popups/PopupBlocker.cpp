/*
 * Switches the blocker's image between its starting colour and full transparency, and passes
 * clicks to the current popup.
 */
#include "foundation/popups/PopupBlocker.h"

#include "foundation/popups/PopupManager.h"

namespace Glimmets {

void PopupBlocker::Start() {
    if (image) {
        startColor_ = image->color();
        startAlpha_ = startColor_.a;
    }
    if (button)
        button->onClick.AddListener([this] { OnClick(); }, this);
    // SetVisible can come before Start. The flag holds the change back until the starting colour
    // is known, and the refresh below then applies it.
    started_ = true;
    Refresh();
}

void PopupBlocker::SetVisible(bool visible) {
    visible_ = visible;
    Refresh();
}

void PopupBlocker::Refresh() {
    if (!started_ || !image)
        return;
    image->SetColor(startColor_.WithAlpha(visible_ ? startAlpha_ : 0.0f));
}

void PopupBlocker::OnClick() {
    BasePopup* current = popupManager ? popupManager->CurrentPopup() : nullptr;
    if (current && current->IsBegin && !current->IsClosing)
        current->OnOutsideClick();
}

}  // namespace Glimmets

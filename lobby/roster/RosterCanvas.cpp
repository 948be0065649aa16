/*
 * Passes button clicks on to the listener lists and controls which buttons respond. Two locks meet
 * at the select button: one for a locked creature, and one over all buttons that holds until
 * UnlockAllButtons. Clicks are forwarded only after Init has run.
 */
#include "lobby/roster/RosterCanvas.h"

#include "foundation/services/FindService.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"

namespace Glimmets {

void RosterCanvas::Init() {
    _baseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    if (_backButton)
        _backButton->onClick.AddListener([this] { OnBackButtonClick.Fire(); }, this);
    if (_homeButton)
        _homeButton->onClick.AddListener([this] { OnHomeButtonClick.Fire(); }, this);
    if (_glimmetSelectButton)
        _glimmetSelectButton->onClick.AddListener([this] { OnGlimmetSelectButtonClick.Fire(); },
                                                  this);
}

void RosterCanvas::SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button)
        button->SetInteractable(interactable);
}

void RosterCanvas::LockSelectButton() {
    SetInteractable(_glimmetSelectButton, false);
}

void RosterCanvas::UnlockSelectButton() {
    // Showing an owned creature while all buttons are locked must not bring the select button back
    // early.
    if (!_allButtonsLock)
        SetInteractable(_glimmetSelectButton, true);
}

void RosterCanvas::LockAllButtons() {
    _allButtonsLock = true;
    for (const auto& button : {_backButton, _homeButton, _glimmetSelectButton})
        SetInteractable(button, false);
}

void RosterCanvas::UnlockAllButtons() {
    _allButtonsLock = false;
    SetInteractable(_backButton, true);
    SetInteractable(_homeButton, true);
    // Assumes locked, so without a service or a shown model the select button stays off while back
    // and home work.
    bool shownLocked = true;
    if (auto* service = _baseSceneControllerService.Get())
        if (const auto& shown = service->GlimmetSelection->ShownGlimmet;
            shown && shown->BaseSceneGlimmet)
            shownLocked = shown->BaseSceneGlimmet->Locked();
    SetInteractable(_glimmetSelectButton, !shownLocked);
}

void RosterCanvas::OnDestroy() {
    // Clears all listeners on these buttons, since the lambdas added in Init capture this canvas.
    for (const auto& button : {_backButton, _homeButton, _glimmetSelectButton})
        if (button)
            button->onClick.RemoveAllListeners();
}

}  // namespace Glimmets

#pragma once

#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "lobby/hints/MiniDescriptionController.h"
#include "lobby/scene/BaseMainCanvas.h"

namespace Glimmets {

class PvPBaseSceneControllerService;

// The roster's canvas: back, home and select buttons (the roster controller subscribes) and
// their locks while a locked creature is shown or a selection request is under way.
class RosterCanvas : public BaseMainCanvas {
public:
    engine::ListenerList<> OnBackButtonClick;
    engine::ListenerList<> OnHomeButtonClick;
    engine::ListenerList<> OnGlimmetSelectButtonClick;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _homeButton;
    engine::Ref<engine::Button> _glimmetSelectButton;
    MiniDescriptionControllers _miniDescriptionControllers;
    // The swipe hint, hidden once another creature is centred.
    engine::Ref<MiniDescriptionController> _swipeDescriptionController;

    void Init();
    void LockSelectButton();
    void UnlockSelectButton();
    void LockAllButtons();
    void UnlockAllButtons();

    void OnEnable() override { CheckDescription(_miniDescriptionControllers); }
    void OnDisable() override { HideAllDescription(_miniDescriptionControllers); }
    void OnDestroy() override;

private:
    void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable);

    bool _allButtonsLock = false;
    engine::Ref<PvPBaseSceneControllerService> _baseSceneControllerService;
};

}  // namespace Glimmets

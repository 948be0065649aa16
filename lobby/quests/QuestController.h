#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmets {
class PvPBaseSceneControllerService;
}

namespace Glimmets::Quest {

// The quests screen's way in from the main menu's quests button and back out.
class QuestController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _questsCanvas;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _homeButton;

    // From the lobby's start, after the trophy road: binds the buttons.
    void Init();
    void EnableQuests();
    void GoToMainMenu();

    void OnDisable() override;

private:
    engine::Ref<engine::Button> _questsButton;
    engine::Ref<PvPBaseSceneControllerService> _baseSceneControllerService;
};

}  // namespace Glimmets::Quest

#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace Glimmets::PvP::Tutorial {

class PractiseDummyStateMachine;
class TutorialAiStateMachine;
class TutorialControllerService;
class TutorialPlayerStateMachine;

// The tutorial's three characters: sets up the player on the step machine's first frame and the
// bot when the bot fight begins.
class TutorialMapController : public engine::Behaviour {
public:
    engine::Ref<TutorialPlayerStateMachine> Player;
    engine::Ref<TutorialAiStateMachine> Bot;
    engine::Ref<PractiseDummyStateMachine> PractiseDummy;

    // The player joins the combat list, is set up, and its skills lose their auto-use lock.
    void Init();
    // The bot is set up, starts deciding and joins the combat list.
    void InstantiateBot();

private:
    engine::Ref<TutorialControllerService> _tutorialControllerService;
};

}  // namespace Glimmets::PvP::Tutorial

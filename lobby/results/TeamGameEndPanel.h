#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "online/protocol/SocketCommands.h"

namespace Glimmets {
class LoadSceneEvent;
namespace PvP {
class PvPCharacterStateMachine;
class PvPControllerService;
}  // namespace PvP
namespace BattleEnd {
class EndgamePanel;
class EndgameTrophyGUI;
class TeamGameScoreBoardGUI;
}  // namespace BattleEnd
}  // namespace Glimmets

namespace Glimmets::TeamGameEnd {

class TeamGameResultGUI;

// A first result page for team battles (winner or defeat, medals, scoreboard, fame bar) whose
// continue button hands over to the end-of-battle screen. No flow of the game opens it. Main
// thread; its button listeners die with it.
class TeamGameEndPanel : public engine::Behaviour {
public:
    engine::Ref<BattleEnd::EndgamePanel> EndgamePanel;
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::Button> _trophyButton;
    engine::Ref<engine::Transform> _playerParent;
    engine::Ref<engine::GameObject> _soundOBJ;
    engine::Ref<TeamGameEnd::TeamGameResultGUI> TeamGameResultGUI;
    engine::Ref<BattleEnd::TeamGameScoreBoardGUI> TeamGameScoreBoardGUI;
    engine::Ref<BattleEnd::EndgameTrophyGUI> EndgameTrophyGUI;

    void Init(bool isWon, PvP::PvPCharacterStateMachine& playerStateMachine,
              const UserGainCommand& gainCommand);
    void InitializeGlimmet();
    void InitializeScreenParts();
    void OnContinueButtonClick();
    void OnTrophyButtonClick();

    void OnDestroy() override;

private:
    engine::Ref<LoadSceneEvent> _loadSceneEvent;
    engine::Ref<PvP::PvPControllerService> _pvpControllerService;
    engine::Ref<PvP::PvPCharacterStateMachine> _playerStateMachine;
    UserGainCommand _gainCommand;
    bool _isWon = false;
};

}  // namespace Glimmets::TeamGameEnd

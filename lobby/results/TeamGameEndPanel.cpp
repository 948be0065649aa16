/*
 * Runs the team result page. Init finds the services, wires the buttons and stores the battle's
 * outcome, then passes it to the result, scoreboard and fame bar parts, skipping those that are
 * not set. The stored outcome is used again later, when the continue button opens the next panel.
 * The trophy button leaves for another scene instead.
 */
#include "lobby/results/TeamGameEndPanel.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/FindService.h"
#include "lobby/results/CharacterFigures.h"
#include "lobby/results/EndgamePanel.h"
#include "lobby/results/EndgameTrophyGUI.h"
#include "lobby/results/LeaveEndScreen.h"
#include "lobby/results/LobbyModel.h"
#include "lobby/results/TeamGameResultGUI.h"
#include "lobby/results/TeamGameScoreBoardGUI.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::TeamGameEnd {

void TeamGameEndPanel::Init(bool isWon, PvP::PvPCharacterStateMachine& playerStateMachine,
                            const UserGainCommand& gainCommand) {
    _loadSceneEvent = FindService<LoadSceneEvent>();
    _pvpControllerService = FindService<PvP::PvPControllerService>();
    if (_continueButton)
        _continueButton->onClick.AddListener([this] { OnContinueButtonClick(); }, this);
    if (_trophyButton)
        _trophyButton->onClick.AddListener([this] { OnTrophyButtonClick(); }, this);
    _playerStateMachine = &playerStateMachine;
    // Keeps a copy, because OnContinueButtonClick needs the command after Init has returned.
    _gainCommand = gainCommand;
    // Only passed on to the next panel; the result part of this page decides from the command's
    // own ur field.
    _isWon = isWon;
    // Has to follow the assignments above, since it reads both the stored character and the
    // command.
    InitializeGlimmet();
    if (_soundOBJ)
        _soundOBJ->SetActive(false);
    InitializeScreenParts();
}

void TeamGameEndPanel::InitializeGlimmet() {
    BaseSceneGlimmet* model =
        _playerStateMachine ? BattleEnd::InstantiateLobbyModel(
                                  BattleEnd::AssetCode(*_playerStateMachine), _playerParent.Get())
                            : nullptr;
    // Runs even when no model was made, so the texts are still filled in; the model is then null.
    if (TeamGameResultGUI)
        TeamGameResultGUI->Init(_gainCommand, model);
}

void TeamGameEndPanel::InitializeScreenParts() {
    // The roster comes from the running battle's controller, so without one the scoreboard is left
    // unfilled.
    if (TeamGameScoreBoardGUI && _playerStateMachine && _pvpControllerService &&
        _pvpControllerService->CombatController)
        TeamGameScoreBoardGUI->Init(*_playerStateMachine,
                                    _pvpControllerService->CombatController->AllPlayers);
    if (EndgameTrophyGUI && _trophyButton)
        EndgameTrophyGUI->Init(_gainCommand.bf, *_trophyButton);
}

void TeamGameEndPanel::OnContinueButtonClick() {
    // This page hides first, even if there is no next panel to open.
    gameObject().SetActive(false);
    if (!EndgamePanel || !_playerStateMachine)
        return;
    EndgamePanel->gameObject().SetActive(true);
    EndgamePanel->Init(_isWon, *_playerStateMachine, _gainCommand);
}

void TeamGameEndPanel::OnTrophyButtonClick() {
    // Set before the scene change is requested, so the flag is in place by the time loading
    // begins.
    PvpPersistentSceneData::IsClickedTrophyOnGameEndPanel = true;
    BattleEnd::LeaveEndScreen(_loadSceneEvent.Get(), SceneTypes::PvP_Base);
}

void TeamGameEndPanel::OnDestroy() {
    // The listeners capture this object, so they are removed before it goes.
    for (const auto& button : {_continueButton, _trophyButton})
        if (button)
            button->onClick.RemoveAllListeners();
}

}  // namespace Glimmets::TeamGameEnd

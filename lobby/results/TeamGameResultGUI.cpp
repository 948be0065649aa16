/*
 * Shows the outcome of a team battle with its effects, then the change in fame. The outcome part
 * depends on the selected mode; the fame text does not.
 */
#include "lobby/results/TeamGameResultGUI.h"

#include <string>

#include "lobby/results/ResultCelebration.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/protocol/SocketCommands.h"

namespace Glimmets::TeamGameEnd {

void TeamGameResultGUI::Init(const UserGainCommand& gainCommand, BaseSceneGlimmet* model) {
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    if (mode && mode->GameModeType == GameModeType::Team) {
        // Only 1 counts as a win; other values show as a defeat.
        const bool won = gainCommand.ur == 1;
        if (_resultText)
            _resultText->SetText(won ? "WINNER" : "DEFEAT");
        if (won)
            PrepareWinScreen(model);
        else
            PrepareLoseScreen(model);
    }
    // Fame after minus fame before: 130 and 120 give "10", while 112 and 120 give "-8".
    if (_fameCountText)
        _fameCountText->SetText(std::to_string(gainCommand.af - gainCommand.bf));
}

void TeamGameResultGUI::PrepareWinScreen(BaseSceneGlimmet* model) {
    BattleEnd::PlayWinScreen(model, _confetti.Get(), _winSound.Get());
}

void TeamGameResultGUI::PrepareLoseScreen(BaseSceneGlimmet* model) {
    BattleEnd::PlayLoseScreen(model, _loseSound.Get());
}

}  // namespace Glimmets::TeamGameEnd

/*
 * Turns the mode and rank of a finished battle into a win or a loss with its text, then plays the
 * matching presentation. ResultFor holds the whole rule and touches no scene object; Init applies
 * it to the label, the model and the sounds.
 */
#include "lobby/results/EndgameResultGUI.h"

#include "lobby/results/ResultCelebration.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/protocol/SocketCommands.h"

namespace Glimmets::BattleEnd {
namespace {

constexpr const char* kVictory = "VICTORY!";
constexpr const char* kDefeat = "DEFEAT!";

std::string RankText(int rank) {
    return "YOU ARE #" + std::to_string(rank);
}

}  // namespace

ResultPresentation ResultFor(std::optional<GameModeType> mode, int rank) {
    // With no mode selected, the enum's zero value decides which case applies.
    switch (mode.value_or(GameModeType{})) {
        case GameModeType::Duel:
        case GameModeType::Team:
        case GameModeType::Shootout:
            return {rank == 1, rank == 1 ? kVictory : kDefeat};
        case GameModeType::Contagion:
            // Must be tested before the shared rule below, where -1 <= 3 would count as a win.
            if (rank == -1)
                return {false, kDefeat};
            [[fallthrough]];
        case GameModeType::Deathmatch:
        case GameModeType::Wanted:
        case GameModeType::TreasureHunt:
            // The first three places win: rank 3 is a win with "YOU ARE #3", rank 4 a loss with
            // "YOU ARE #4".
            return {rank <= 3, RankText(rank)};
        default:
            return {rank == 1, RankText(rank)};
    }
}

void EndgameResultGUI::Init(const UserGainCommand& gainCommand, BaseSceneGlimmet* model) {
    const auto& selected = PvpPersistentSceneData::SelectedMode;
    const std::optional<GameModeType> mode =
        selected ? std::optional(selected->GameModeType) : std::nullopt;
    const ResultPresentation result = ResultFor(mode, gainCommand.ur);
    // A missing label skips only the text; the win or lose presentation still plays.
    if (ResultText)
        ResultText->SetText(result.text);
    if (result.win)
        PrepareWinScreen(model);
    else
        PrepareLoseScreen(model);
}

// Sets the text alone, without ResultFor and without any presentation.
void EndgameResultGUI::SetAsResultText(bool isWon) {
    if (ResultText)
        ResultText->SetText(isWon ? kVictory : kDefeat);
}

void EndgameResultGUI::SetAsRankText(int rank) {
    if (ResultText)
        ResultText->SetText(RankText(rank));
}

void EndgameResultGUI::PrepareWinScreen(BaseSceneGlimmet* model) {
    BattleEnd::PlayWinScreen(model, _confetti.Get(), _winSound.Get());
}

void EndgameResultGUI::PrepareLoseScreen(BaseSceneGlimmet* model) {
    BattleEnd::PlayLoseScreen(model, _loseSound.Get());
}

}  // namespace Glimmets::BattleEnd

/*
 * Fills the lines of the star scoreboard: the two totals decide which lines show, and a shown line
 * is activated and given both its texts in one call.
 */
#include "modes/framework/ModeScoreItem.h"

#include "engine/GameObject.h"
#include "modes/framework/HudWidgets.h"

namespace Glimmets::PvP::UI {

void ModeScoreItem::SetWantedModeScore(const std::string& characterName, int score) {
    gameObject().SetActive(true);
    HudWidgets::SetText(_characterNameText, characterName);
    HudWidgets::SetText(_starCountText, std::to_string(score));
}

void UpdateStarScoreboard(ModeScoreItem* playerItem, ModeScoreItem* bestItem, int own, int best) {
    // Own 3 against best 5 shows both lines; 5 against 5 fails the comparison and falls through to
    // the leading line.
    if (own < best) {
        if (playerItem)
            playerItem->SetWantedModeScore("YOUR SCORE", own);
        if (bestItem)
            bestItem->SetWantedModeScore("BEST SCORE", best);
        return;
    }
    // An earlier call may have left this line on screen, so it has to be hidden here, not merely
    // left unfilled.
    if (bestItem)
        bestItem->gameObject().SetActive(false);
    if (playerItem)
        playerItem->SetWantedModeScore("LEADING", own);
}

}  // namespace Glimmets::PvP::UI

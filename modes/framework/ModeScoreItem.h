#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP::UI {

// One line of the star scoreboard (Wanted, TreasureHunt): a name and a star count.
class ModeScoreItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _characterImageImage;  // editor data; no code writes it
    engine::Ref<engine::TextLabel> _characterNameText;
    engine::Ref<engine::TextLabel> _starCountText;

    // Shows the item with the name and the score.
    void SetWantedModeScore(const std::string& characterName, int score);
};

// The star scoreboard: "YOUR SCORE" and "BEST SCORE" while someone else leads, else "LEADING"
// alone (a tie included). Items may be missing.
void UpdateStarScoreboard(ModeScoreItem* playerItem, ModeScoreItem* bestItem, int own, int best);

}  // namespace Glimmets::PvP::UI

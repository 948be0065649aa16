#pragma once

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "modes/framework/PortraitRow.h"

namespace Glimmets::PvP::UI {

// One team's side of the Shootout scoreboard: its portraits, its kill total, jumping on each
// change, and a bar filling toward the win count.
class ShootoutGlimmetInterfaceElement : public PortraitRow {
public:
    engine::Ref<engine::TextLabel> ScoreText;
    engine::Ref<engine::Image> ScoreFillBar;

    // Completes the running jump and fill at once, then shows the new total.
    void UpdateScoreboard(int killCount, int winRate);

private:
    engine::Tween _scoreTextTween;
    engine::Tween _fillBarTween;
};

}  // namespace Glimmets::PvP::UI

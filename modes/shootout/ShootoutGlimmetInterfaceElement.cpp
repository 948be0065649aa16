/*
 * Turns a team's kill total into a jumping label and a filled share of the win count, keeping both
 * tweens so that the next call can finish them first.
 */
#include "modes/shootout/ShootoutGlimmetInterfaceElement.h"

#include "engine/tween/Tweens.h"

namespace Glimmets::PvP::UI {

void ShootoutGlimmetInterfaceElement::UpdateScoreboard(int killCount, int winRate) {
    // A jump starts from the label's current position. Finishing the old one first puts the label
    // back at rest; cut off in mid-air, it would drift with each kill.
    _scoreTextTween.Kill(true);
    _fillBarTween.Kill(true);
    if (ScoreText) {
        auto& text = ScoreText->transform();
        _scoreTextTween = engine::Tweens::Jump(text, text.position(), 10, 1, 0.25f)
                              .SetEase(engine::Ease::OutSine);
        ScoreText->SetText(std::to_string(killCount));
    }
    // 6 kills of 15 fill the bar to 0.4; the check on winRate also keeps the division from being
    // by zero.
    if (ScoreFillBar && winRate > 0)
        _fillBarTween =
            engine::Tweens::FillAmount(*ScoreFillBar, static_cast<float>(killCount) / winRate, 0.5f)
                .SetEase(engine::Ease::Linear);
}

}  // namespace Glimmets::PvP::UI

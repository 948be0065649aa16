/*
 * Starts the flash by setting the red text and the full glow at once, then lays the tweens for
 * text, glow and bar over each other in one sequence that is handed back to the caller.
 */
#include "battle/characters/health/HealthPanelHit.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP {

engine::Sequence PlayHealthPanelHit(engine::Object& owner, engine::Image* healthBar,
                                    engine::TextLabel* healthText, engine::Image* hitGlow) {
    if (healthText)
        healthText->SetColor(engine::Color(1, 0, 0, 1));
    if (hitGlow) {
        hitGlow->gameObject().SetActive(true);
        hitGlow->SetColor(engine::Color(1, 1, 1, 1));
    }
    auto seq = engine::Tweens::Sequence(owner);
    if (healthBar)
        seq.Append(engine::Tweens::Scale(healthBar->transform(), 1.2f, 0.3f));
    if (healthText) {
        // The swell runs from 0.1 to 0.3 s and the last text tween starts at 0.3 s, so the two
        // never scale the text together. The text ends at scale 0.23.
        seq.Insert(0.1f, engine::Tweens::Scale(healthText->transform(), 0.25f, 0.2f));
        seq.Insert(0.15f, engine::Tweens::Tint(*healthText, engine::Color(1, 1, 1, 1), 0.2f));
        seq.Insert(0.3f, engine::Tweens::Scale(healthText->transform(), 0.23f, 0.2f));
    }
    if (hitGlow)
        seq.Insert(0.1f, engine::Tweens::Fade(*hitGlow, 0.0f, 0.2f));
    // Starts at 0.3 s, just as the bar's 0.3 s swell ends.
    if (healthBar)
        seq.Insert(0.3f, engine::Tweens::Scale(healthBar->transform(), 1.0f, 0.3f));
    return seq;
}

}  // namespace Glimmets::PvP

/*
 * Fills in the carrier announcement and makes it grow from nothing to full size in a quarter of a
 * second.
 */
#include "modes/treasure_hunt/TreasureHuntModeTargetIndicator.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "modes/framework/HudWidgets.h"

namespace Glimmets::PvP::UI {

void TreasureHuntModeTargetIndicator::SetTargetIndicator(const std::string& sprite,
                                                         const std::string& characterName) {
    HudWidgets::SetSprite(_characterImageImage, sprite);
    HudWidgets::SetText(_characterNameText, characterName);
    HudWidgets::SetText(_infoText,
                        TreasureCaseIsBreak ? "STOLE THE TREASURE !" : "FOUND THE TREASURE !");
    transform().SetLocalScale(engine::Vector3(0.0f));
    engine::Tweens::Scale(transform(), 1.0f, 0.25f);
}

void TreasureHuntModeTargetIndicator::OnDisable() {
    // Disabling can interrupt the growth, so full scale is restored and the tween killed;
    // otherwise it could keep changing a disabled object's scale.
    transform().SetLocalScale(engine::Vector3(1.0f));
    engine::Tweens::Kill(transform());
}

}  // namespace Glimmets::PvP::UI

#pragma once

namespace engine {
class AssetCatalogue;
}

namespace Glimmets::Content {

// The child of the HUD's main canvas that holds the player's sticks and evolve button.
inline constexpr const char* kCombatPanel = "CombatPanel";

// Registers the battle HUD ("BattleHud": the HUD root on its canvas with the combat panel of the
// movement stick, the skill and auto-attack joysticks and the evolve button, the dead panel, the
// rage information label, the mode interface's slot and the move events) and the kill feed's banner
// ("KillInfoPanel"), with their editor values from data/BattleHudData.json and
// data/KillInfoPanelData.json.
void RegisterBattleHudPrefabs(engine::AssetCatalogue& catalogue);

}  // namespace Glimmets::Content

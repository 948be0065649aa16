#pragma once

namespace engine {
class AssetCatalogue;
}

namespace Glimmets::Content {

// Registers the battle HUD ("BattleHud": the HUD root on its canvas with the movement stick,
// the skill and auto-attack joysticks, the evolve button, the dead panel, the rage information
// label, the mode interface's slot and the move events) and the kill feed's banner
// ("KillInfoPanel"), with their editor values from data/BattleHudData.json and
// data/KillInfoPanelData.json.
void RegisterBattleHudPrefabs(engine::AssetCatalogue& catalogue);

}  // namespace Glimmets::Content

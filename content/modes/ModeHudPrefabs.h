#pragma once

namespace engine {
class AssetCatalogue;
}

namespace Glimmets::Content {

// Registers the seven mode HUDs, one prefab each named after its component
// ("DuelCombatInterface", "DeathmatchCombatInterface", "WantedCombatInterface",
// "TreasureHuntCombatInterface", "ContagionCombatInterface", "TeamCombatInterface",
// "ShootoutCombatInterface"), for the battle HUD's mode slot, with their editor values from
// data/ModeHudData.json. Each is built inactive: the match flow starts the selected one. The
// Duel prefab also holds the round countdown's TimerText and last-seconds countdown, which the
// battle scene hands its countdown controller; the three kill feeds come from "KillInfoPanel".
void RegisterModeHudPrefabs(engine::AssetCatalogue& catalogue);

}  // namespace Glimmets::Content

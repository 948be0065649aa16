/*
 * Ties each map scene to its game mode and layout file, and hands out functions that build it.
 * MapSceneBuilder finds the scene's row in the table and returns a closure over it. The layout
 * file is read only when that closure runs, and the row's mode then picks the map class built on
 * the arena.
 */
#include "content/battle/MapScenes.h"

#include <algorithm>

#include "battle/arena/ArenaBuilder.h"
#include "battle/arena/PlainMaps.h"
#include "battle/arena/TreasureHuntMap.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"

namespace Glimmets::Content {
namespace {

// Reads the layout afresh on each call. If it cannot be loaded, the function returns before
// anything is added to the scene.
void BuildMapScene(engine::Scene& scene, const MapScene& map) {
    auto layout = PvP::ArenaLayout::Load(MapLayoutFile(map));
    if (!layout)
        return;
    switch (map.mode) {
        case GameModeType::Deathmatch:
            PvP::BuildArenaMap<PvP::DeathmatchMap>(scene, *layout.layout, map.mode);
            break;
        case GameModeType::Wanted:
            PvP::BuildArenaMap<PvP::WantedMap>(scene, *layout.layout, map.mode);
            break;
        case GameModeType::Contagion:
            PvP::BuildArenaMap<PvP::ContagionMap>(scene, *layout.layout, map.mode);
            break;
        case GameModeType::TreasureHunt:
            PvP::BuildArenaMap<PvP::TreasureHuntMap>(scene, *layout.layout, map.mode);
            break;
        // Duel and Team both end up here and share DuelMap; the mode passed along still tells them
        // apart. A new mode without its own case would get DuelMap too.
        default:
            PvP::BuildArenaMap<PvP::DuelMap>(scene, *layout.layout, map.mode);
            break;
    }
}

}  // namespace

const std::vector<MapScene>& MapScenes() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<MapScene> maps = {
        {SceneTypes::DuelMapScene, GameModeType::Duel, "duel.json"},
        {SceneTypes::DeathmatchMapScene, GameModeType::Deathmatch, "deathmatch.json"},
        {SceneTypes::WantedMapScene, GameModeType::Wanted, "wanted.json"},
        {SceneTypes::ContagionMapScene, GameModeType::Contagion, "contagion.json"},
        {SceneTypes::TreasureHuntMapScene, GameModeType::TreasureHunt, "treasure_hunt.json"},
        {SceneTypes::TeamMapScene, GameModeType::Team, "team.json"},
    };
    return maps;
}

std::filesystem::path MapLayoutFile(const MapScene& map) {
    return engine::Engine::Current().Module<engine::AssetCatalogue>().contentFolder() / "maps" /
           map.file;
}

engine::SceneBuilder MapSceneBuilder(SceneTypes scene) {
    const auto& maps = MapScenes();
    auto it = std::find_if(maps.begin(), maps.end(),
                           [scene](const MapScene& map) { return map.scene == scene; });
    if (it == maps.end())
        return nullptr;
    // The closure takes its own copy of the row. Copying is cheap, and the file pointer inside
    // stays good because it points at a string literal.
    const MapScene map = *it;
    return [map](engine::Scene& built) { BuildMapScene(built, map); };
}

}  // namespace Glimmets::Content

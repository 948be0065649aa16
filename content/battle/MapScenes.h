#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "foundation/scenes/SceneTypes.h"
#include "online/protocol/GameModeType.h"

namespace Glimmets::Content {

// A mode's map scene and the layout it is built from (content/maps/<file>).
struct MapScene {
    SceneTypes scene;
    GameModeType mode;  // the map's TargetGameModeType
    const char* file;
};

// The map scenes, one per mode (Team and Shootout share the Team map).
const std::vector<MapScene>& MapScenes();

// The builder of a map scene: the arena of its layout with the mode's map on it, read from the
// asset catalogue's content folder when the scene loads (an unreadable layout builds an empty
// scene, logged); null for a scene that is no map scene.
engine::SceneBuilder MapSceneBuilder(SceneTypes scene);

// Where a map scene's layout is read.
std::filesystem::path MapLayoutFile(const MapScene& map);

}  // namespace Glimmets::Content

#pragma once

#include <vector>

#include "battle/arena/ArenaLayout.h"
#include "battle/arena/MapBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/map/MapBuilder.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace Glimmets::PvP {

namespace Collectable {
class CollectableSpawnPoint;
}
class DeathZoneAnimationController;

// The objects made for an arena.
struct ArenaObjects {
    engine::MapObjects map;
    std::vector<engine::GameObject*> breakables;               // in layout order
    std::vector<std::vector<engine::Transform*>> spawnPoints;  // one list per team list
    std::vector<Collectable::CollectableSpawnPoint*> collectablePoints;
    engine::GameObject* deathZone = nullptr;
    engine::Transform* safeZone = nullptr;  // the shrinking trigger
    DeathZoneAnimationController* deathZoneAnimation = nullptr;
};

// Builds an arena into a scene, everything under the map's root: its geometry (the floor on
// "Ground", the walls on "Wall"); every breakable as a box collider on "Breakable" with a
// carving box obstacle and the breakable of its kind, named after its kind and index ("crate
// 0"); the spawn points ("Spawn
// 1.0": team list 1, entry 0) and the pick-up spawn points; and the death zone: its safe area, a
// "SafeZone" trigger sphere on "SafeZone" whose scale is the circle's diameter, shrunk by the
// zone's animator while its "Active" bool is set, and the hint label. Builds nothing (and logs
// an error) when those layers have not been named.
ArenaObjects BuildArena(engine::Scene& scene, const ArenaLayout& layout);

// Points a map at what was built for it.
void WireMap(MapBase& map, const ArenaObjects& objects, const ArenaLayout& layout,
             GameModeType mode);

// The arena with a map of class M on its root, wired to what was built; null when the arena
// could not be built.
template <class M>
M* BuildArenaMap(engine::Scene& scene, const ArenaLayout& layout, GameModeType mode) {
    engine::BuildScope build;
    ArenaObjects objects = BuildArena(scene, layout);
    if (!objects.map.root)
        return nullptr;
    M& map = objects.map.root->AddComponent<M>();
    WireMap(map, objects, layout, mode);
    return &map;
}

}  // namespace Glimmets::PvP

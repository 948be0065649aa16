#pragma once

#include <vector>

#include "battle/arena/ArenaLayout.h"
#include "engine/map/MapBuilder.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Glimmets::PvP {

// The objects made for an arena.
struct ArenaObjects {
    engine::MapObjects map;
    std::vector<engine::GameObject*> breakables;  // in layout order
};

// Builds an arena into a scene: its geometry (the floor on "Ground", the walls on "Wall") and,
// under the same root, every breakable as a box collider on "Breakable" with a carving box
// obstacle, named after its kind and index ("crate 0"). Builds nothing (and logs an error) when
// those layers have not been named.
ArenaObjects BuildArena(engine::Scene& scene, const ArenaLayout& layout);

}  // namespace Glimmets::PvP

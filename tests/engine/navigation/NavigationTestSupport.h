#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/testing/TestWorld.h"

namespace engine::testing {

// A 12 x 12 floor at the origin with the given walls, as a nav mesh surface.
inline GameObject& BuildFloor(TestWorld& world, std::vector<NavMeshBox> walls = {}) {
    NavMeshSource source;
    source.floorSize = {12, 12};
    source.obstacles = std::move(walls);
    GameObject& surface = world.Create("surface");
    surface.AddComponent<NavMeshSurface>(std::move(source));
    return surface;
}

}  // namespace engine::testing

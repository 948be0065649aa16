#pragma once

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

// How a nav mesh is built: the agent it is made for and the voxel grid it is made on.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float cellSize = 0.2f;
    float cellHeight = 0.125f;
    int tileSize = 32;  // cells along each side of a tile

    // Empty when every value is usable, otherwise what is wrong.
    std::string Problem() const;
};

// A box that blocks walking, turned about the y axis by yaw degrees.
struct NavMeshBox {
    Vector3 center{0.0f};
    Vector3 size{1.0f};
    float yaw = 0;
};

// What a nav mesh is built from: a rectangular walkable floor at one height and the static
// boxes standing on it.
struct NavMeshSource {
    Vector3 floorCenter{0.0f};
    Vector2 floorSize{10.0f, 10.0f};  // along x and z
    std::vector<NavMeshBox> obstacles;
    NavMeshBuildSettings settings;

    std::string Problem() const;
};

}  // namespace engine

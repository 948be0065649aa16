#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/navigation/NavMeshSource.h"

namespace engine {

struct MapLayoutResult;

// A box of a map layout, turned about the y axis by yaw degrees.
struct MapBox {
    Vector3 center{0.0f};
    Vector3 size{1.0f};
    float yaw = 0;
};

// A box that can be broken; kind names what the game makes of it ("barrel", "crate", ...).
struct MapBreakable {
    std::string kind;
    MapBox box;
};

// An arena as laid out in content/maps/*.json: a rectangular floor, static walls and boxes,
// breakable boxes, spawn points per team list, the death zone's circle and how its nav mesh is
// built.
//
//   { "name": "...", "floor": { "center": [x, y, z], "size": [x, z] },
//     "walls": [ { "center": [x, y, z], "size": [x, y, z], "yaw": degrees } ],
//     "breakables": [ { "kind": "crate", "center": [...], "size": [...], "yaw": degrees } ],
//     "spawnPoints": [ [ [x, y, z], ... ], ... ],
//     "deathZone": { "center": [x, y, z], "radius": r },
//     "navMesh": { "agentRadius": r, "agentHeight": h, "agentClimb": c, "cellSize": s } }
//
// "walls", "breakables", "yaw" and "navMesh" (and each of its fields) may be left out.
struct MapLayout {
    std::string name;
    Vector3 floorCenter{0.0f};
    Vector2 floorSize{0.0f};  // along x and z: the arena's size
    std::vector<MapBox> walls;
    std::vector<MapBreakable> breakables;
    std::vector<std::vector<Vector3>> spawnPoints;  // one list per team list
    Vector3 deathZoneCenter{0.0f};
    float deathZoneRadius = 0;
    NavMeshBuildSettings navMesh;

    // Reads a layout file; on failure the result holds no layout and an error naming the file
    // and the field, which is also logged.
    static MapLayoutResult Load(const std::filesystem::path& path);
    // Reads layout text; source names it in errors.
    static MapLayoutResult Parse(std::string_view text, const std::string& source);

    // What the layout's nav mesh is built from: the floor and the walls.
    NavMeshSource NavigationSource() const;
};

struct MapLayoutResult {
    std::optional<MapLayout> layout;
    std::string error;

    explicit operator bool() const { return layout.has_value(); }
};

}  // namespace engine

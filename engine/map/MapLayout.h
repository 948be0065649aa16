#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/map/MapBox.h"
#include "engine/map/MapField.h"
#include "engine/math/MathTypes.h"
#include "engine/navigation/NavMeshSource.h"

namespace engine {

struct MapLayoutResult;

// A map's geometry as laid out in a map file: a rectangular floor, static walls and boxes, and
// how its nav mesh is built.
//
//   { "name": "...", "floor": { "center": [x, y, z], "size": [x, z] },
//     "walls": [ { "center": [x, y, z], "size": [x, y, z], "yaw": degrees } ],
//     "navMesh": { "agentRadius": r, "agentHeight": h, "agentClimb": c, "cellSize": s } }
//
// "name", "walls", "yaw" and "navMesh" (and each of its fields) may be left out. Any other
// section belongs to the game, which reads it with a section reader during the load.
struct MapLayout {
    // Reads the game's own sections from the file's top level; a MapFieldError it throws fails
    // the load as a wrong geometry field does.
    using SectionReader = std::function<void(const MapField& root)>;

    std::string name;
    Vector3 floorCenter{0.0f};
    Vector2 floorSize{0.0f};  // along x and z: the map's size
    std::vector<MapBox> walls;
    NavMeshBuildSettings navMesh;

    // Reads a layout file; on failure the result holds no layout and an error naming the file
    // and the field, which is also logged.
    static MapLayoutResult Load(const std::filesystem::path& path,
                                const SectionReader& sections = {});
    // Reads layout text; source names it in errors.
    static MapLayoutResult Parse(std::string_view text, const std::string& source,
                                 const SectionReader& sections = {});

    // What the layout's nav mesh is built from: the floor and the walls.
    NavMeshSource NavigationSource() const;
};

struct MapLayoutResult {
    std::optional<MapLayout> layout;
    std::string error;

    explicit operator bool() const { return layout.has_value(); }
};

}  // namespace engine

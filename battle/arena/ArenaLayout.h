#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/map/MapBox.h"
#include "engine/map/MapLayout.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP {

struct ArenaLayoutResult;

// A box that can be broken; kind names what the game makes of it ("barrel", "crate", ...).
struct ArenaBreakable {
    std::string kind;
    engine::MapBox box;
};

// An arena as laid out in content/maps/*.json: the map's geometry (engine::MapLayout) and the
// game's sections of the same file.
//
//   { ...geometry...,
//     "breakables": [ { "kind": "crate", "center": [x, y, z], "size": [x, y, z], "yaw": d } ],
//     "spawnPoints": [ [ [x, y, z], ... ], ... ],
//     "deathZone": { "center": [x, y, z], "radius": r } }
//
// "breakables" and "yaw" may be left out; every team list holds at least one point.
struct ArenaLayout {
    engine::MapLayout map;
    std::vector<ArenaBreakable> breakables;                 // in layout order
    std::vector<std::vector<engine::Vector3>> spawnPoints;  // one list per team list
    engine::Vector3 deathZoneCenter{0.0f};
    float deathZoneRadius = 0;

    // Reads an arena file; on failure the result holds no layout and an error naming the file
    // and the field, which is also logged.
    static ArenaLayoutResult Load(const std::filesystem::path& path);
    // Reads arena text; source names it in errors.
    static ArenaLayoutResult Parse(std::string_view text, const std::string& source);
};

struct ArenaLayoutResult {
    std::optional<ArenaLayout> layout;
    std::string error;

    explicit operator bool() const { return layout.has_value(); }
};

}  // namespace Glimmets::PvP

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/interfaces/ICollectableGenerator.h"
#include "engine/map/MapBox.h"
#include "engine/map/MapLayout.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP {

struct ArenaLayoutResult;

// A box that can be broken: a "barrel", "crate", "metalBox" or "treasureCase", with its full
// health, the pick-up it drops (none for a case) and, for a case, whether it holds the treasure.
struct ArenaBreakable {
    std::string kind;
    engine::MapBox box;
    float health = 1;
    std::optional<CollectableType> drop;
    bool target = false;
};

// The shrinking safe circle: its start and end radius, the seconds between them, whether the
// shrink starts with the battle (otherwise the mode starts it) and the one-time hint.
struct ArenaDeathZone {
    engine::Vector3 center{0.0f};
    float radius = 0;
    float shrinkRadius = 0;  // the radius when left out: no shrink
    float shrinkSeconds = 60;
    bool startWithBattle = false;
    std::string hint;
};

// An arena as laid out in content/maps/*.json: the map's geometry (engine::MapLayout) and the
// game's sections of the same file.
//
//   { ...geometry...,
//     "breakables": [ { "kind": "crate", "center": [x, y, z], "size": [x, y, z], "yaw": d,
//                       "health": h, "drop": "damage" | "hp" | "damage_hp", "target": bool } ],
//     "spawnPoints": [ [ [x, y, z], ... ], ... ],
//     "collectablePoints": [ [x, y, z], ... ],
//     "deathZone": { "center": [x, y, z], "radius": r, "shrinkRadius": r, "shrinkSeconds": s,
//                    "startWithBattle": bool, "hint": "..." } }
//
// "breakables", "collectablePoints", "yaw", "drop", "target" and every death-zone field but the
// centre and the radius may be left out; "health" defaults to 1; every team list holds at least
// one point.
struct ArenaLayout {
    engine::MapLayout map;
    std::vector<ArenaBreakable> breakables;                 // in layout order
    std::vector<std::vector<engine::Vector3>> spawnPoints;  // one list per team list
    std::vector<engine::Vector3> collectablePoints;
    ArenaDeathZone deathZone;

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

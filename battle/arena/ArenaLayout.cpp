#include "battle/arena/ArenaLayout.h"

namespace Glimmets::PvP {
namespace {

using engine::MapField;

// Reads the game's sections into arena.
void ReadSections(const MapField& root, ArenaLayout& arena) {
    if (auto breakables = root.Optional("breakables"))
        for (const MapField& item : breakables->Items())
            arena.breakables.push_back({item["kind"].Text(), item.Box()});
    for (const MapField& team : root["spawnPoints"].Items(true)) {
        auto& list = arena.spawnPoints.emplace_back();
        for (const MapField& point : team.Items(true))
            list.push_back(point.Point());
    }
    const MapField zone = root["deathZone"];
    arena.deathZoneCenter = zone["center"].Point();
    arena.deathZoneRadius = zone["radius"].Positive();
}

// Reads the geometry with load (a MapLayout::Load or Parse) and the game's sections with it.
template <class LoadMap>
ArenaLayoutResult Read(LoadMap load) {
    ArenaLayout arena;
    engine::MapLayoutResult map =
        load([&arena](const MapField& root) { ReadSections(root, arena); });
    if (!map)
        return {std::nullopt, map.error};
    arena.map = std::move(*map.layout);
    return {std::move(arena), ""};
}

}  // namespace

ArenaLayoutResult ArenaLayout::Load(const std::filesystem::path& path) {
    return Read([&](const auto& sections) { return engine::MapLayout::Load(path, sections); });
}

ArenaLayoutResult ArenaLayout::Parse(std::string_view text, const std::string& source) {
    return Read(
        [&](const auto& sections) { return engine::MapLayout::Parse(text, source, sections); });
}

}  // namespace Glimmets::PvP

/*
 * Reads an arena by giving the engine's map loader a callback for the game's own sections, so
 * geometry and sections come from the same JSON root and fail together. Load and Parse differ only
 * in the loader call they wrap; Read runs it and joins the two halves. A field of the wrong kind
 * makes the small readers throw a MapFieldError with the field's path, which the loader is counted
 * on to turn into the error text.
 */
#include "battle/arena/ArenaLayout.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Glimmets::PvP {
namespace {

using engine::MapField;
using engine::MapFieldError;

// Must agree with the kinds in BreakableBuilder.cpp: a kind listed here alone passes the reader,
// and MakeBreakable then returns null for it.
constexpr std::string_view kKinds[] = {"barrel", "crate", "metalBox", "treasureCase"};
constexpr std::pair<std::string_view, CollectableType> kDrops[] = {
    {"damage", CollectableType::damage},
    {"hp", CollectableType::hp},
    {"damage_hp", CollectableType::damage_hp},
};

bool Flag(const MapField& field) {
    if (!field.value().is_boolean())
        throw MapFieldError{field.path(), "must be true or false"};
    return field.value().get<bool>();
}

std::string Kind(const MapField& field) {
    std::string kind = field.Text();
    if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds))
        throw MapFieldError{field.path(), "must be barrel, crate, metalBox or treasureCase"};
    return kind;
}

CollectableType Drop(const MapField& field) {
    const std::string drop = field.Text();
    for (const auto& [name, type] : kDrops)
        if (drop == name)
            return type;
    throw MapFieldError{field.path(), "must be damage, hp or damage_hp"};
}

// Left-out fields keep the defaults of ArenaBreakable: health 1, no drop, not the target.
ArenaBreakable ReadBreakable(const MapField& item) {
    ArenaBreakable breakable;
    breakable.kind = Kind(item["kind"]);
    breakable.box = item.Box();
    if (auto health = item.Optional("health"))
        breakable.health = health->Positive();
    if (auto drop = item.Optional("drop"))
        breakable.drop = Drop(*drop);
    if (auto target = item.Optional("target"))
        breakable.target = Flag(*target);
    return breakable;
}

ArenaDeathZone ReadDeathZone(const MapField& zone) {
    ArenaDeathZone read;
    read.center = zone["center"].Point();
    read.radius = zone["radius"].Positive();
    // Set before the optional field is looked up, so a zone given only radius 20 also ends at 20
    // and its shrink changes nothing.
    read.shrinkRadius = read.radius;
    if (auto radius = zone.Optional("shrinkRadius"))
        read.shrinkRadius = radius->Positive();
    if (auto seconds = zone.Optional("shrinkSeconds"))
        read.shrinkSeconds = seconds->Positive();
    if (auto start = zone.Optional("startWithBattle"))
        read.startWithBattle = Flag(*start);
    if (auto hint = zone.Optional("hint"))
        read.hint = hint->Text();
    return read;
}

// Reads the game's sections into arena.
void ReadSections(const MapField& root, ArenaLayout& arena) {
    if (auto breakables = root.Optional("breakables"))
        for (const MapField& item : breakables->Items())
            arena.breakables.push_back(ReadBreakable(item));
    // The true asks for a list that is not empty, here for the teams and below for the points of
    // each team.
    for (const MapField& team : root["spawnPoints"].Items(true)) {
        auto& list = arena.spawnPoints.emplace_back();
        for (const MapField& point : team.Items(true))
            list.push_back(point.Point());
    }
    if (auto points = root.Optional("collectablePoints"))
        for (const MapField& point : points->Items())
            arena.collectablePoints.push_back(point.Point());
    arena.deathZone = ReadDeathZone(root["deathZone"]);
}

// Reads the geometry with load (a MapLayout::Load or Parse) and the game's sections with it.
template <class LoadMap>
ArenaLayoutResult Read(LoadMap load) {
    ArenaLayout arena;
    // The lambda fills the local arena by reference, so the loader has to call it before
    // returning. When the map fails, a half-filled arena is dropped and the caller gets the error
    // alone.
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

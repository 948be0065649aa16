/*
 * Loads a map layout from JSON in stages. Load reads the whole file and hands its text to Parse,
 * which parses the JSON, reads the geometry, runs the caller's section reader and finally checks
 * the navigation source. Field readers report trouble by throwing MapFieldError; Parse catches it
 * and turns it into a failed result through Fail, which also logs it.
 */
#include "engine/map/MapLayout.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {

void ReadNavMesh(const MapField& field, NavMeshBuildSettings& settings) {
    if (!field.value().is_object())
        throw MapFieldError{field.path(), "must be an object"};
    // Pairs each key with the setting it fills. Keys left out keep the defaults of
    // NavMeshBuildSettings, and those present must be positive.
    const std::pair<const char*, float*> members[] = {{"agentRadius", &settings.agentRadius},
                                                      {"agentHeight", &settings.agentHeight},
                                                      {"agentClimb", &settings.agentClimb},
                                                      {"cellSize", &settings.cellSize}};
    for (const auto& [key, target] : members)
        if (auto member = field.Optional(key))
            *target = member->Positive();
}

MapLayout Read(const MapField& root) {
    // Checked here because the root's path is empty and would leave the error without a field
    // name.
    if (!root.value().is_object())
        throw MapFieldError{"(top level)", "must be an object"};
    MapLayout layout;
    if (auto name = root.Optional("name"))
        layout.name = name->Text();
    layout.floorCenter = root["floor"]["center"].Point();
    layout.floorSize = root["floor"]["size"].Extent();
    if (auto walls = root.Optional("walls"))
        for (const MapField& wall : walls->Items())
            layout.walls.push_back(wall.Box());
    if (auto navMesh = root.Optional("navMesh"))
        ReadNavMesh(*navMesh, layout.navMesh);
    return layout;
}

MapLayoutResult Fail(const std::string& source, const std::string& problem) {
    std::string error = "Map layout '" + source + "': " + problem;
    Log::Error(error);
    return {std::nullopt, error};
}

}  // namespace

MapLayoutResult MapLayout::Load(const std::filesystem::path& path, const SectionReader& sections) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Fail(path.string(), "cannot be read");
    // An empty file gives empty text, which Parse then rejects as invalid JSON.
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path.string(), sections);
}

MapLayoutResult MapLayout::Parse(std::string_view text, const std::string& source,
                                 const SectionReader& sections) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        return Fail(source, std::string("is not valid JSON: ") + error.what());
    }
    try {
        // The fields refer into document, so it is declared outside the try block and outlives
        // both Read and the section reader.
        const MapField root(document, "");
        MapLayout layout = Read(root);
        // Runs only once the geometry has been read. The navigation check comes later, so a load
        // can still fail after the game's sections were read. Exceptions other than MapFieldError
        // pass through to the caller.
        if (sections)
            sections(root);
        if (std::string problem = layout.NavigationSource().Problem(); !problem.empty())
            return Fail(source, "field 'navMesh': " + problem);
        return {std::move(layout), ""};
    } catch (const MapFieldError& error) {
        // Matches the exact text thrown by MapField's operator[], so the two must change together.
        // It gives "missing field 'floor.size'", while other problems read "field 'floor.size[0]'
        // must be positive".
        std::string what = error.problem == "is missing"
                               ? "missing field '" + error.field + "'"
                               : "field '" + error.field + "' " + error.problem;
        return Fail(source, what);
    }
}

NavMeshSource MapLayout::NavigationSource() const {
    NavMeshSource source;
    source.floorCenter = floorCenter;
    source.floorSize = floorSize;
    // Walls are copied into the source, so it does not depend on the layout afterwards.
    for (const MapBox& wall : walls)
        source.obstacles.push_back({wall.center, wall.size, wall.yaw});
    source.settings = navMesh;
    return source;
}

}  // namespace engine

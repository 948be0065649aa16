#include "engine/map/MapLayout.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// A field that is missing or wrong, by its path in the file ("walls[2].size").
struct FieldError {
    std::string field;
    std::string problem;
};

// Reads typed values out of the layout's JSON, naming the field of anything wrong.
class Reader {
public:
    static const json& Field(const json& object, const std::string& path, const char* key) {
        const std::string name = Join(path, key);
        if (!object.is_object() || !object.contains(key))
            throw FieldError{name, "is missing"};
        return object.at(key);
    }
    static const json* Optional(const json& object, const char* key) {
        return object.is_object() && object.contains(key) ? &object.at(key) : nullptr;
    }

    static float Number(const json& value, const std::string& path) {
        float number = value.is_number() ? value.get<float>() : NAN;
        if (!std::isfinite(number))
            throw FieldError{path, "must be a finite number"};
        return number;
    }
    static float Positive(const json& value, const std::string& path) {
        float number = Number(value, path);
        if (number <= 0)
            throw FieldError{path, "must be positive"};
        return number;
    }
    static std::string Text(const json& value, const std::string& path) {
        if (!value.is_string() || value.get<std::string>().empty())
            throw FieldError{path, "must be a non-empty string"};
        return value.get<std::string>();
    }
    static const json& Array(const json& value, const std::string& path, bool nonEmpty = false) {
        if (!value.is_array())
            throw FieldError{path, "must be an array"};
        if (nonEmpty && value.empty())
            throw FieldError{path, "must not be empty"};
        return value;
    }
    template <int N>
    static glm::vec<N, float> Vector(const json& value, const std::string& path, bool positive) {
        if (!value.is_array() || value.size() != N)
            throw FieldError{path, "must be an array of " + std::to_string(N) + " numbers"};
        glm::vec<N, float> v;
        for (int i = 0; i < N; ++i) {
            std::string item = path + "[" + std::to_string(i) + "]";
            v[i] = positive ? Positive(value[i], item) : Number(value[i], item);
        }
        return v;
    }

    static std::string Join(const std::string& path, const char* key) {
        return path.empty() ? key : path + "." + key;
    }
    static std::string Item(const std::string& path, std::size_t index) {
        return path + "[" + std::to_string(index) + "]";
    }
};

MapBox ReadBox(const json& value, const std::string& path) {
    MapBox box;
    box.center = Reader::Vector<3>(Reader::Field(value, path, "center"), path + ".center", false);
    box.size = Reader::Vector<3>(Reader::Field(value, path, "size"), path + ".size", true);
    if (const json* yaw = Reader::Optional(value, "yaw"))
        box.yaw = Reader::Number(*yaw, path + ".yaw");
    return box;
}

void ReadNavMesh(const json& value, NavMeshBuildSettings& settings) {
    const std::string path = "navMesh";
    if (!value.is_object())
        throw FieldError{path, "must be an object"};
    const std::pair<const char*, float*> fields[] = {{"agentRadius", &settings.agentRadius},
                                                     {"agentHeight", &settings.agentHeight},
                                                     {"agentClimb", &settings.agentClimb},
                                                     {"cellSize", &settings.cellSize}};
    for (const auto& [key, target] : fields)
        if (const json* field = Reader::Optional(value, key))
            *target = Reader::Positive(*field, Reader::Join(path, key));
}

MapLayout Read(const json& root) {
    if (!root.is_object())
        throw FieldError{"(top level)", "must be an object"};
    MapLayout layout;
    if (const json* name = Reader::Optional(root, "name"))
        layout.name = Reader::Text(*name, "name");

    const json& floor = Reader::Field(root, "", "floor");
    layout.floorCenter =
        Reader::Vector<3>(Reader::Field(floor, "floor", "center"), "floor.center", false);
    layout.floorSize = Reader::Vector<2>(Reader::Field(floor, "floor", "size"), "floor.size", true);

    if (const json* walls = Reader::Optional(root, "walls"))
        for (std::size_t i = 0; i < Reader::Array(*walls, "walls").size(); ++i)
            layout.walls.push_back(ReadBox((*walls)[i], Reader::Item("walls", i)));
    if (const json* breakables = Reader::Optional(root, "breakables")) {
        for (std::size_t i = 0; i < Reader::Array(*breakables, "breakables").size(); ++i) {
            const json& item = (*breakables)[i];
            std::string path = Reader::Item("breakables", i);
            std::string kind = Reader::Text(Reader::Field(item, path, "kind"), path + ".kind");
            layout.breakables.push_back({kind, ReadBox(item, path)});
        }
    }

    const json& spawns = Reader::Array(Reader::Field(root, "", "spawnPoints"), "spawnPoints", true);
    for (std::size_t team = 0; team < spawns.size(); ++team) {
        std::string path = Reader::Item("spawnPoints", team);
        const json& points = Reader::Array(spawns[team], path, true);
        auto& list = layout.spawnPoints.emplace_back();
        for (std::size_t i = 0; i < points.size(); ++i)
            list.push_back(Reader::Vector<3>(points[i], Reader::Item(path, i), false));
    }

    const json& zone = Reader::Field(root, "", "deathZone");
    layout.deathZoneCenter =
        Reader::Vector<3>(Reader::Field(zone, "deathZone", "center"), "deathZone.center", false);
    layout.deathZoneRadius =
        Reader::Positive(Reader::Field(zone, "deathZone", "radius"), "deathZone.radius");

    if (const json* navMesh = Reader::Optional(root, "navMesh"))
        ReadNavMesh(*navMesh, layout.navMesh);
    return layout;
}

MapLayoutResult Fail(const std::string& source, const std::string& problem) {
    std::string error = "Map layout '" + source + "': " + problem;
    Log::Error(error);
    return {std::nullopt, error};
}

}  // namespace

MapLayoutResult MapLayout::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Fail(path.string(), "cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path.string());
}

MapLayoutResult MapLayout::Parse(std::string_view text, const std::string& source) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& error) {
        return Fail(source, std::string("is not valid JSON: ") + error.what());
    }
    try {
        MapLayout layout = Read(root);
        if (std::string problem = layout.NavigationSource().Problem(); !problem.empty())
            return Fail(source, "field 'navMesh': " + problem);
        return {std::move(layout), ""};
    } catch (const FieldError& error) {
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
    for (const MapBox& wall : walls)
        source.obstacles.push_back({wall.center, wall.size, wall.yaw});
    source.settings = navMesh;
    return source;
}

}  // namespace engine

#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/map/MapBox.h"
#include "engine/math/MathTypes.h"

namespace engine {

// A field of a map file that is missing or wrong, by its path in the file ("walls[2].size").
struct MapFieldError {
    std::string field;
    std::string problem;
};

// A value of a map file with its path in the file, read as the type a field needs: anything
// missing or of another type throws MapFieldError naming the field, which the map loader turns
// into its error. The game reads its own sections of a map file through it. A field refers into
// the parsed file and lives only as long as the read that gave it.
class MapField {
public:
    MapField(const nlohmann::json& value, std::string path);

    const nlohmann::json& value() const { return value_; }
    const std::string& path() const { return path_; }

    // A member of an object: required, or none when left out.
    MapField operator[](const char* key) const;
    std::optional<MapField> Optional(const char* key) const;
    // The items of an array, which may have to hold at least one.
    std::vector<MapField> Items(bool nonEmpty = false) const;

    float Number() const;      // a finite number
    float Positive() const;    // a finite number above 0
    std::string Text() const;  // a non-empty string
    Vector2 Extent() const;    // two positive numbers
    Vector3 Point() const;     // three numbers
    Vector3 Size() const;      // three positive numbers
    MapBox Box() const;        // { "center": point, "size": size, "yaw": degrees (optional) }

private:
    template <int N>
    glm::vec<N, float> Vector(bool positive) const;
    std::string Member(const char* key) const;

    const nlohmann::json& value_;
    std::string path_;
};

}  // namespace engine

/*
 * Walks parsed JSON while tracking the path to each value, so that a failed check can name the
 * exact field. Stepping into a member or item makes a new MapField with a longer path, and the
 * typed readers check the value before converting it. The composite readers are built from the
 * simple ones, so an error deep inside a box still carries its full path.
 */
#include "engine/map/MapField.h"

#include <cmath>

namespace engine {

// Keeps a reference to value, so the JSON must outlive this field and those derived from it; the
// path is its own copy.
MapField::MapField(const nlohmann::json& value, std::string path)
    : value_(value), path_(std::move(path)) {}

// The root's path is empty, and skipping the dot there gives "floor" rather than ".floor".
std::string MapField::Member(const char* key) const {
    return path_.empty() ? key : path_ + "." + key;
}

MapField MapField::operator[](const char* key) const {
    if (!value_.is_object() || !value_.contains(key))
        throw MapFieldError{Member(key), "is missing"};
    return MapField(value_.at(key), Member(key));
}

// Only an absent key gives none. A key holding null is present, so the typed reader called on it
// throws.
std::optional<MapField> MapField::Optional(const char* key) const {
    if (!value_.is_object() || !value_.contains(key))
        return std::nullopt;
    return MapField(value_.at(key), Member(key));
}

std::vector<MapField> MapField::Items(bool nonEmpty) const {
    if (!value_.is_array())
        throw MapFieldError{path_, "must be an array"};
    if (nonEmpty && value_.empty())
        throw MapFieldError{path_, "must not be empty"};
    std::vector<MapField> items;
    for (std::size_t i = 0; i < value_.size(); ++i)
        items.emplace_back(value_[i], path_ + "[" + std::to_string(i) + "]");
    return items;
}

float MapField::Number() const {
    // NAN stands in for a non-number, so the one finite check below rejects both cases.
    float number = value_.is_number() ? value_.get<float>() : NAN;
    if (!std::isfinite(number))
        throw MapFieldError{path_, "must be a finite number"};
    return number;
}

float MapField::Positive() const {
    float number = Number();
    if (number <= 0)
        throw MapFieldError{path_, "must be positive"};
    return number;
}

std::string MapField::Text() const {
    if (!value_.is_string() || value_.get<std::string>().empty())
        throw MapFieldError{path_, "must be a non-empty string"};
    return value_.get<std::string>();
}

// Elements are read as items so that errors carry an index: [4, 0, 2] read as the size of walls[1]
// fails at "walls[1].size[1]".
template <int N>
glm::vec<N, float> MapField::Vector(bool positive) const {
    if (!value_.is_array() || value_.size() != N)
        throw MapFieldError{path_, "must be an array of " + std::to_string(N) + " numbers"};
    glm::vec<N, float> v;
    std::vector<MapField> items = Items();
    for (int i = 0; i < N; ++i)
        v[i] = positive ? items[i].Positive() : items[i].Number();
    return v;
}

Vector2 MapField::Extent() const {
    return Vector<2>(true);
}

Vector3 MapField::Point() const {
    return Vector<3>(false);
}

Vector3 MapField::Size() const {
    return Vector<3>(true);
}

MapBox MapField::Box() const {
    MapBox box;
    box.center = (*this)["center"].Point();
    box.size = (*this)["size"].Size();
    // Without a yaw the box keeps MapBox's default of 0.
    if (auto yaw = Optional("yaw"))
        box.yaw = yaw->Number();
    return box;
}

}  // namespace engine

/*
 * Holds mesh data and keeps its arrays consistent: attributes are empty or as long as the vertex
 * list, and triangle indices stay below the vertex count. Each setter checks its input before it
 * changes anything, so vertices have to be set before the normals, texture coordinates and
 * triangles that depend on them. Bounds and normals are derived from the stored arrays.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

template <class T>
bool Mesh::AttributeFits(const std::vector<T>& attribute, const char* what) const {
    if (attribute.empty() || attribute.size() == vertices_.size())
        return true;
    Log::Error("Mesh \"" + name_ + "\": " + what + " need one entry per vertex (" +
               std::to_string(vertices_.size()) + "), got " + std::to_string(attribute.size()));
    return false;
}

bool Mesh::FitsVertices(const std::vector<int>& triangles, std::size_t vertexCount) const {
    return std::all_of(triangles.begin(), triangles.end(), [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < vertexCount;
    });
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // The current triangles are tested against the new count first: with an index 3 in use, a list
    // of 3 vertices is refused and one of 4 passes.
    if (!FitsVertices(triangles_, vertices.size())) {
        Log::Error("Mesh \"" + name_ + "\": the triangles refer to more than " +
                   std::to_string(vertices.size()) + " vertices");
        return;
    }
    vertices_ = std::move(vertices);
    // An empty attribute means the mesh has none, so it stays empty instead of being filled with
    // zeros.
    if (!normals_.empty())
        normals_.resize(vertices_.size(), Vector3(0.0f));
    if (!uv_.empty())
        uv_.resize(vertices_.size(), Vector2(0.0f));
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (AttributeFits(normals, "normals"))
        normals_ = std::move(normals);
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    if (AttributeFits(uv, "texture coordinates"))
        uv_ = std::move(uv);
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0 || !FitsVertices(triangles, vertices_.size())) {
        Log::Error("Mesh \"" + name_ + "\": triangles must be whole triples of indices below " +
                   std::to_string(vertices_.size()));
        return;
    }
    triangles_ = std::move(triangles);
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: (1, 2, 0) and (3, -1, 0) give
    // (1, -1, 0) to (3, 2, 0).
    Vector3 low = vertices_.front();
    Vector3 high = low;
    for (const auto& vertex : vertices_) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    bounds_.SetMinMax(low, high);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3(0.0f));
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Twice the triangle's area along its normal: larger triangles weigh more.
        Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    // A vertex that no triangle uses, or whose face normals cancel out, has a sum near zero; it
    // gets a zero normal instead of a division by zero.
    for (auto& normal : sums) {
        float length = glm::length(normal);
        normal = length > 1e-5f ? normal / length : Vector3(0.0f);
    }
    normals_ = std::move(sums);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = Bounds();
}

}  // namespace engine

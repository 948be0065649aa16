#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"

namespace engine {

// A run-time mesh: vertices with optional normals and texture coordinates, triangles as
// clockwise index triples, and a bounding box. Data that does not fit the rest of the mesh is
// refused with an error line and leaves the mesh as it was.
class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Refused when triangles refer past the new vertices. Normals and texture coordinates follow
    // a change of the vertex count (new entries are zero).
    void SetVertices(std::vector<Vector3> vertices);
    // Empty, or one per vertex.
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);
    // Whole triples of indices to existing vertices; the bounds are recalculated.
    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);

    const Bounds& bounds() const { return bounds_; }
    // The box around the vertices (an empty box at the origin when there are none).
    void RecalculateBounds();
    // Per-vertex normals from the area-weighted normals of the triangles around each vertex.
    void RecalculateNormals();
    // Removes every vertex, attribute and triangle.
    void Clear();

private:
    bool FitsVertices(const std::vector<int>& triangles, std::size_t vertexCount) const;
    template <class T>
    bool AttributeFits(const std::vector<T>& attribute, const char* what) const;

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

}  // namespace engine

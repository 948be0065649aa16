/*
 * Casts a fan of rays from the object and shapes a mesh to where they end. Start sizes the vertex,
 * UV and index arrays from the ray count, and LateUpdate then rewrites the rim vertices and
 * uploads all three arrays, so it does nothing until Start has accepted a count.
 */
#include "devtools/vision/FovExample.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets {

engine::Vector3 FovExample::GetVectorFromAngle(float angle) {
    return VectorTransformHelper::GetVectorFromAngle3D(angle);
}

void FovExample::Start() {
    _mesh = std::make_shared<engine::Mesh>("FovExample");
    if (auto* filter = gameObject().GetComponent<engine::MeshFilter>())
        filter->SetMesh(_mesh);
    _origin = engine::Vector3(0.0f);
    if (_rayCount < 1) {
        engine::Log::Error("FovExample \"" + gameObject().name() + "\" needs at least one ray");
        return;
    }
    // LateUpdate loops on this copy, so a later change of _rayCount cannot index past the arrays
    // sized here.
    rays_ = _rayCount;
    // Vertex 0 is the centre and the rim needs one point more than there are wedges: 50 rays give
    // 51 rim points, 52 vertices.
    _vertices.assign(rays_ + 2, engine::Vector3(0.0f));
    _uv.assign(rays_ + 2, engine::Vector2(0.0f));
    _triangles.clear();
    for (int i = 1; i <= rays_; ++i)
        _triangles.insert(_triangles.end(), {0, i, i + 1});
}

void FovExample::LateUpdate() {
    if (rays_ < 1)
        return;
    const engine::Vector3 position = transform().position();
    const float distance = static_cast<float>(_viewDistance);
    for (int i = 0; i <= rays_; ++i) {
        const float angle = -static_cast<float>(i) * _fieldOfView / static_cast<float>(rays_);
        const engine::Vector3 direction = GetVectorFromAngle(angle);
        const auto hit = engine::Physics::Raycast(position, direction, distance);
        // The hit is a world point, so the object's position is taken off to get an offset.
        _vertices[i + 1] = hit ? hit->point - position : _origin + direction * distance;
    }
    _mesh->SetVertices(_vertices);
    _mesh->SetUV(_uv);
    _mesh->SetTriangles(_triangles);
}

}  // namespace Glimmets

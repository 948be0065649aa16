/*
 * Draws a fan of rays as a mesh with world-space vertices, rebuilt at every draw. The first
 * Activate creates the mesh and detaches its owner object, and SetTelemetry does nothing until
 * that has happened. Each draw casts the rays, fills the vertex and index buffers and replaces the
 * mesh contents; Deactivate hides the object but keeps the mesh for the next use.
 */
#include "skills/indicators/FovTelemetryOld.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/Physics.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets {
namespace {

constexpr float kRayLift = 0.5f;

}  // namespace

void FovTelemetryOld::Activate() {
    BaseTelemetry::Activate();
    auto* owner = _fovMeshOwnerGo.Get();
    if (!_mesh && owner) {
        _mesh = std::make_shared<engine::Mesh>("FovTelemetryOld");
        if (auto* filter = _fovMeshOwnerMeshFilter.Get())
            filter->SetMesh(_mesh);
        // Vertices are written in world coordinates, so the owner must have no parent and an
        // identity transform; otherwise the fan would be shifted, turned or scaled a second time.
        owner->transform().SetParent(nullptr);
        owner->transform().SetPositionAndRotation(engine::Vector3(0.0f), engine::Quat::Identity());
        owner->transform().SetLocalScale(engine::Vector3(1.0f));
    }
    if (owner)
        owner->SetActive(true);
}

void FovTelemetryOld::Deactivate() {
    BaseTelemetry::Deactivate();
    if (auto* owner = _fovMeshOwnerGo.Get())
        owner->SetActive(false);
}

void FovTelemetryOld::SetTelemetry(const engine::Vector2& dragInput, float range) {
    if (!_mesh)
        return;
    const int rays = std::max(0, _rayCount);
    // One vertex for the origin and one per ray end: a _rayCount of 3 casts 4 rays and needs 5
    // vertices and 9 indices.
    _vertices.assign(rays + 2, engine::Vector3(0.0f));
    _uv.assign(rays + 2, engine::Vector2(0.0f));
    _triangles.assign(3 * rays, 0);
    const float angle =
        VectorTransformHelper::GetAngleFromVectorFloat({dragInput.x, dragInput.y, 0});
    _origin = transform().position();
    _vertices[0] = _origin;
    const engine::Vector3 start = transform().position();
    const engine::Vector3 from(start.x, start.y + kRayLift, start.z);
    // The fan is shorter than range: with range 8 and DistanceFromPlayer 1, the rays are 6 long.
    const float length = range - (DistanceFromPlayer + 1);
    for (int i = 0; i <= rays; ++i) {
        // Angles fall from the first ray on: starting at 90 with a field of view of 90 and 3 rays,
        // they are 90, 60, 30 and 0.
        const float a = angle - static_cast<float>(i) * _fieldOfView / static_cast<float>(rays);
        const engine::Vector3 direction = VectorTransformHelper::GetVectorFromAngle3D(a);
        if (auto hit = engine::Physics::Raycast(from, direction, length, SkillBreakerLayerMask)) {
            _vertices[i + 1] = {hit->point.x, hit->point.y + TelemetryHeight, hit->point.z};
            engine::Log::Info("Did Hit");
        } else {
            _vertices[i + 1] =
                _origin + direction * length + engine::Vector3(0, TelemetryHeight, 0);
        }
    }
    // Each triangle joins the origin to two neighbouring ray ends. The order is i, i + 1, the
    // reverse of ConeFan::Build, because the angles fall here and rise there, so both fans wind
    // the same way.
    for (int i = 1; i <= rays; ++i) {
        _triangles[3 * (i - 1)] = 0;
        _triangles[3 * (i - 1) + 1] = i;
        _triangles[3 * (i - 1) + 2] = i + 1;
    }
    _mesh->Clear();
    _mesh->SetVertices(_vertices);
    _mesh->SetUV(_uv);
    _mesh->SetTriangles(_triangles);
}

}  // namespace Glimmets

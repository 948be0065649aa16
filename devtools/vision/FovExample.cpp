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
    rays_ = _rayCount;
    _vertices.assign(rays_ + 2, engine::Vector3(0.0f));
    _uv.assign(rays_ + 2, engine::Vector2(0.0f));
    _triangles.assign(3 * rays_, 0);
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
        _vertices[i + 1] = hit ? hit->point - position : _origin + direction * distance;
        if (i >= 1) {
            _triangles[3 * (i - 1)] = 0;
            _triangles[3 * (i - 1) + 1] = i;
            _triangles[3 * (i - 1) + 2] = i + 1;
        }
    }
    _mesh->SetVertices(_vertices);
    _mesh->SetUV(_uv);
    _mesh->SetTriangles(_triangles);
}

}  // namespace Glimmets

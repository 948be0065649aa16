#include "skills/indicators/FovTelemetry.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/Physics.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {
namespace {

constexpr float kMinStep = 0.01f;
constexpr float kForward = 90.0f;  // ray 0 points along the cone's forward

}  // namespace

std::vector<float> FovTelemetry::RayAngles() const {
    const float h = std::nearbyint(_fovAngle / 2);
    const float step = engine::Mathf::Clamp(_fovAngle / static_cast<float>(_precision), kMinStep,
                                            std::max(kMinStep, h));
    std::vector<float> angles;
    for (float a = -h; a <= h; a += step)
        angles.push_back(a);
    return angles;
}

void FovTelemetry::CreateMesh(float range) {
    _mesh = std::make_shared<engine::Mesh>("FovTelemetry");
    auto& object = engine::GameObject::Create("FovTelemetry_Go");
    object.transform().SetLocalScale(engine::Vector3(1.0f));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    auto& filter = object.AddComponent<engine::MeshFilter>();
    if (cone_material)
        renderer.SetSharedMaterial(cone_material);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    renderer.useLightProbes = false;
    renderer.useReflectionProbes = false;
    renderer.sortingOrder = sort_order;
    filter.SetMesh(_mesh);
    _fovGo = &object;
    _fovMeshRenderer = &renderer;
    _fovMeshFilter = &filter;

    directions_.clear();
    std::vector<engine::Vector3> vertices{engine::Vector3(0.0f)};
    for (float a : RayAngles()) {
        directions_.push_back(VectorTransformHelper::GetVectorFromAngle3D(a + kForward));
        vertices.push_back(directions_.back() * range);
    }
    std::vector<int> triangles;
    for (int k = 1; k + 1 < static_cast<int>(vertices.size()); ++k)
        triangles.insert(triangles.end(), {0, k + 1, k});
    _mesh->SetVertices(vertices);
    _mesh->SetNormals(std::vector<engine::Vector3>(vertices.size(), engine::Vector3(0, 1, 0)));
    _mesh->SetUV(std::vector<engine::Vector2>(vertices.size(), engine::Vector2(0.0f)));
    _mesh->SetTriangles(std::move(triangles));
    _isMeshInit = true;
}

void FovTelemetry::SetTelemetry(const engine::Vector2& dragInput, float range) {
    if (!_isMeshInit)
        CreateMesh(range);
    auto* cone = _fovGo.Get();
    if (!cone)
        return;
    timer += engine::Time::deltaTime();
    const engine::Vector3 start = GetTelemetryStartPosition(dragInput);
    const engine::Vector3 origin(start.x, TelemetryHeight, start.z);
    cone->transform().SetPosition(origin);
    cone->transform().SetRotation(engine::Quat::LookRotation(
        VectorTransformHelper::CameraRelativeVector2toVector3(MainCamera(), dragInput)));
    if (timer > _refresh_rate) {
        timer = 0;
        CastRays(origin, range);
    }
}

void FovTelemetry::CastRays(const engine::Vector3& origin, float range) {
    const engine::Quaternion rotation = _fovGo->transform().rotation();
    std::vector<engine::Vector3> vertices = _mesh->vertices();
    for (std::size_t i = 0; i < directions_.size(); ++i) {
        const auto hit = engine::Physics::Raycast(origin, rotation * directions_[i], range,
                                                  SkillBreakerLayerMask);
        vertices[i + 1] = directions_[i] * (hit ? hit->distance : range);
    }
    _mesh->SetVertices(std::move(vertices));
    _mesh->RecalculateBounds();
}

void FovTelemetry::Activate() {
    BaseTelemetry::Activate();
    if (auto* cone = _fovGo.Get())
        cone->SetActive(true);
}

void FovTelemetry::Deactivate() {
    BaseTelemetry::Deactivate();
    if (auto* cone = _fovGo.Get())
        cone->SetActive(false);
}

void FovTelemetry::OnDestroy() {
    if (auto* cone = _fovGo.Get())
        engine::Destroy(cone);
}

}  // namespace Glimmets::PvP

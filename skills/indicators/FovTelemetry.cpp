/*
 * Draws the aiming cone as a mesh whose rim is pulled in where walls block it. The first
 * SetTelemetry builds the mesh object and caches the ray directions; every call then moves and
 * turns the object, and CastRays reshapes the rim when the refresh timer allows. Activate and
 * Deactivate only toggle that object once it exists.
 */
#include "skills/indicators/FovTelemetry.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/math/Quaternions.h"
#include "skills/indicators/ConeFan.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {

std::vector<float> FovTelemetry::RayAngles() const {
    return ConeFan::Angles(_fovAngle, _precision);
}

void FovTelemetry::CreateMesh(float range) {
    _mesh = std::make_shared<engine::Mesh>("FovTelemetry");
    auto& object = engine::GameObject::Create("FovTelemetry_Go");
    object.transform().SetLocalScale(engine::Vector3(1.0f));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    auto& filter = object.AddComponent<engine::MeshFilter>();
    ConeFan::SetUpRenderer(renderer, cone_material, sort_order);
    filter.SetMesh(_mesh);
    _fovGo = &object;
    _fovMeshRenderer = &renderer;
    _fovMeshFilter = &filter;

    // The directions are computed just this once, so later changes to _fovAngle or _precision do
    // not alter the cone.
    directions_ = ConeFan::Directions(RayAngles());
    ConeFan::Build(*_mesh, directions_, range);
    _isMeshInit = true;
}

void FovTelemetry::SetTelemetry(const engine::Vector2& dragInput, float range) {
    if (!_isMeshInit)
        CreateMesh(range);
    // If the object was destroyed elsewhere, _isMeshInit stays true and the cone is not built
    // again.
    auto* cone = _fovGo.Get();
    if (!cone)
        return;
    timer += engine::Time::deltaTime();
    const engine::Vector3 start = GetTelemetryStartPosition(dragInput);
    // The height is TelemetryHeight in world space; the character's own height is ignored.
    const engine::Vector3 origin(start.x, TelemetryHeight, start.z);
    cone->transform().SetPosition(origin);
    cone->transform().SetRotation(engine::Quat::LookRotation(
        VectorTransformHelper::CameraRelativeVector2toVector3(MainCamera(), dragInput)));
    // Between refreshes the old outline moves and turns with the object. At a rate of 0.1 and
    // frames of 0.04 s, the timer reads 0.04, 0.08, 0.12 and rays are cast on the third frame.
    if (timer > _refresh_rate) {
        timer = 0;
        CastRays(origin, range);
    }
}

void FovTelemetry::CastRays(const engine::Vector3& origin, float range) {
    // This reads the rotation that SetTelemetry has just set, so the object must be turned before
    // the rays are cast.
    const auto reach = ConeFan::Reach(origin, _fovGo->transform().rotation(), directions_, range,
                                      SkillBreakerLayerMask);
    // Starting from a copy keeps the centre vertex and the vertex count, so the existing triangles
    // stay valid.
    std::vector<engine::Vector3> vertices = _mesh->vertices();
    for (std::size_t i = 0; i < directions_.size(); ++i)
        vertices[i + 1] = directions_[i] * reach[i];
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
    // The cone sits at the scene root, not under this indicator, so it has to be destroyed
    // explicitly.
    if (auto* cone = _fovGo.Get())
        engine::Destroy(cone);
}

}  // namespace Glimmets::PvP

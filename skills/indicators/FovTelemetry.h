#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "skills/indicators/BaseTelemetry.h"

namespace Glimmets::PvP {

// A cone of rays _fovAngle wide, each cut at the first wall within range. Its mesh object
// ("FovTelemetry_Go", at the scene root) is made at the first draw, reused afterwards and
// destroyed with the indicator; the ray vertices are recomputed at most every _refresh_rate
// seconds.
class FovTelemetry : public BaseTelemetry {
public:
    float _fovAngle = 30;
    std::shared_ptr<engine::Material> cone_material;
    int sort_order = 1;
    int _precision = 60;
    float _refresh_rate = 0;
    float timer = 0;

    void SetTelemetry(const engine::Vector2& dragInput, float range) override;
    void Activate() override;
    void Deactivate() override;
    void OnDestroy() override;

    // The ray angles from -h to h (h = half the cone, rounded to an integer).
    std::vector<float> RayAngles() const;
    const std::shared_ptr<engine::Mesh>& Mesh() const { return _mesh; }
    engine::GameObject* ConeObject() const { return _fovGo.Get(); }

private:
    void CreateMesh(float range);
    void CastRays(const engine::Vector3& origin, float range);

    bool _isMeshInit = false;
    engine::Ref<engine::GameObject> _fovGo;
    engine::Ref<engine::MeshRenderer> _fovMeshRenderer;
    engine::Ref<engine::MeshFilter> _fovMeshFilter;
    std::shared_ptr<engine::Mesh> _mesh;
    std::vector<engine::Vector3> directions_;  // local, one per ray
};

}  // namespace Glimmets::PvP

#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "skills/indicators/BaseTelemetry.h"

namespace Glimmets {

// The older fan indicator: _rayCount + 1 rays from the raw stick angle down to the stick angle
// minus _fieldOfView, drawn in world coordinates once its mesh object has been detached from
// the creature at the first activation.
class FovTelemetryOld : public PvP::BaseTelemetry {
public:
    engine::Ref<engine::GameObject> _fovMeshOwnerGo;
    engine::Ref<engine::MeshFilter> _fovMeshOwnerMeshFilter;
    float _fieldOfView = 50;
    int _rayCount = 50;
    float _startingAngle = 0;

    void SetTelemetry(const engine::Vector2& dragInput, float range) override;
    void Activate() override;
    void Deactivate() override;

    const std::shared_ptr<engine::Mesh>& Mesh() const { return _mesh; }

private:
    std::shared_ptr<engine::Mesh> _mesh;
    engine::Vector3 _origin{0.0f};
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector2> _uv;
    std::vector<int> _triangles;
};

}  // namespace Glimmets

#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Mesh.h"

namespace Glimmets {

// A fan mesh of _rayCount + 1 world-axis rays from +x turning towards -z over
// _fieldOfView degrees, each cut at the first collider within _viewDistance. The mesh is made on
// the first frame (with room for the rays _rayCount asks for then) and recast after every
// frame's updates, in world offsets from the object.
class FovExample : public engine::Behaviour {
public:
    engine::LayerMask _layerMask;
    float _fieldOfView = 50;
    int _rayCount = 50;
    int _viewDistance = 50;
    std::shared_ptr<engine::Mesh> _mesh;
    engine::Vector3 _origin{0.0f};
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector2> _uv;
    std::vector<int> _triangles;
    bool _isTelemetryActive = false;

    // Makes the mesh and hands it to the object's MeshFilter, when it has one; fewer than one ray
    // is refused with an error line and no fan is drawn.
    void Start() override;
    void LateUpdate() override;

    void SetOrigin(const engine::Vector3& point) { _origin = point; }
    // (cos a, 0, sin a).
    static engine::Vector3 GetVectorFromAngle(float angle);

private:
    int rays_ = 0;  // as allocated at Start
};

}  // namespace Glimmets

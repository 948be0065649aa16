#pragma once

#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Material;
class Mesh;
class Renderer;
}  // namespace engine

namespace Glimmets {

// The fan of rays of a vision cone and the mesh it spans: a centre vertex at the origin, then one
// vertex per ray. Angles are in degrees; ray angle 0 points along the cone's forward (+z) and
// positive angles turn towards -x.
class ConeFan {
public:
    // From -h to h, h being half the cone rounded half to even, in steps of coneAngle / precision
    // clamped to [0.01, h] and added up as a float (so h itself may be missed).
    static std::vector<float> Angles(float coneAngle, int precision);
    // The local unit direction of each angle.
    static std::vector<engine::Vector3> Directions(const std::vector<float>& angles);
    // Replaces the mesh: the centre and a vertex per direction at range, every normal up, every
    // texture coordinate zero, and the triangles (0, k + 1, k) between neighbouring rays.
    static void Build(engine::Mesh& mesh, const std::vector<engine::Vector3>& directions,
                      float range);
    // A cone's draw settings: the material (when given), the sorting order, no shadows cast or
    // received, no light or reflection probes.
    static void SetUpRenderer(engine::Renderer& renderer,
                              const std::shared_ptr<engine::Material>& material, int sortOrder);
    // How far each direction, turned by rotation, reaches from origin: the distance to the first
    // collider on the mask, or range.
    static std::vector<float> Reach(const engine::Vector3& origin,
                                    const engine::Quaternion& rotation,
                                    const std::vector<engine::Vector3>& directions, float range,
                                    engine::LayerMask mask);
};

}  // namespace Glimmets

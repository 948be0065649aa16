/*
 * Computes the geometry of a cone fan in separate steps. Angles feeds Directions, whose local unit
 * vectors serve both Build, which makes the mesh at full range, and Reach, which measures how far
 * each ray gets. All steps keep the same ray order, so a reach can be matched to its direction and
 * vertex by index.
 */
#include "skills/indicators/ConeFan.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets {
namespace {

constexpr float kMinStep = 0.01f;
constexpr float kForward = 90.0f;  // ray 0 points along the cone's forward

}  // namespace

std::vector<float> ConeFan::Angles(float coneAngle, int precision) {
    // Halves round to the even integer: a cone of 5 degrees gives h = 2, not 3.
    const float h = engine::Mathf::RoundHalfToEven(coneAngle / 2);
    // The lower limit keeps the step positive so that the loop ends, and the max keeps the upper
    // limit from falling below it when h is 0. A cone of 30 with precision 60 gives h = 15, step
    // 0.5 and 61 angles.
    const float step = engine::Mathf::Clamp(coneAngle / static_cast<float>(precision), kMinStep,
                                            std::max(kMinStep, h));
    std::vector<float> angles;
    for (float a = -h; a <= h; a += step)
        angles.push_back(a);
    return angles;
}

std::vector<engine::Vector3> ConeFan::Directions(const std::vector<float>& angles) {
    std::vector<engine::Vector3> directions;
    directions.reserve(angles.size());
    for (float a : angles)
        directions.push_back(VectorTransformHelper::GetVectorFromAngle3D(a + kForward));
    return directions;
}

void ConeFan::Build(engine::Mesh& mesh, const std::vector<engine::Vector3>& directions,
                    float range) {
    std::vector<engine::Vector3> vertices{engine::Vector3(0.0f)};
    for (const auto& direction : directions)
        vertices.push_back(direction * range);
    std::vector<int> triangles;
    // Direction i becomes vertex i + 1, which FovTelemetry::CastRays relies on. Three directions
    // give four vertices and the triangles (0, 2, 1) and (0, 3, 2); a single direction gives none.
    for (int k = 1; k + 1 < static_cast<int>(vertices.size()); ++k)
        triangles.insert(triangles.end(), {0, k + 1, k});
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetNormals(std::vector<engine::Vector3>(vertices.size(), engine::Vector3(0, 1, 0)));
    mesh.SetUV(std::vector<engine::Vector2>(vertices.size(), engine::Vector2(0.0f)));
    mesh.SetTriangles(std::move(triangles));
}

void ConeFan::SetUpRenderer(engine::Renderer& renderer,
                            const std::shared_ptr<engine::Material>& material, int sortOrder) {
    if (material)
        renderer.SetSharedMaterial(material);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    renderer.useLightProbes = false;
    renderer.useReflectionProbes = false;
    renderer.sortingOrder = sortOrder;
}

std::vector<float> ConeFan::Reach(const engine::Vector3& origin, const engine::Quaternion& rotation,
                                  const std::vector<engine::Vector3>& directions, float range,
                                  engine::LayerMask mask) {
    std::vector<float> reach;
    reach.reserve(directions.size());
    for (const auto& direction : directions) {
        // Only the ray is rotated. The returned lengths therefore apply to the local directions as
        // well: with range 6 and a wall at 4, the entry is 4.
        const auto hit = engine::Physics::Raycast(origin, rotation * direction, range, mask);
        reach.push_back(hit ? hit->distance : range);
    }
    return reach;
}

}  // namespace Glimmets

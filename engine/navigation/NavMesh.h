#pragma once

#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

// A point found on the nav mesh.
struct NavMeshHit {
    Vector3 position{0.0f};
    float distance = 0;  // from the point asked about
    int mask = 0;        // the area bit of the polygon found
};

// A path over the nav mesh: Complete reaches the point nearest the target, Partial ends where the
// mesh stops short of it, Invalid found no way (an end off the mesh, or no mesh).
enum class NavMeshPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> corners;  // from the start to the end of the path
};

// Queries of the current engine's nav mesh (built from the loaded map).
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    // Area 0, where agents walk.
    static constexpr int WalkableArea = 0;

    // The nearest point of the mesh within maxDistance of a point, on the areas of the mask;
    // none when nothing is that close or no mesh is built. Non-finite input gives none and an
    // error line.
    static std::optional<NavMeshHit> SamplePosition(const Vector3& sourcePosition,
                                                    float maxDistance, int areaMask = AllAreas);
    // The shortest path between the mesh points nearest source and target (within the agents'
    // query extents), over the areas of the mask. Non-finite input gives Invalid and an error line.
    static NavMeshPath CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                                     int areaMask = AllAreas);
};

}  // namespace engine

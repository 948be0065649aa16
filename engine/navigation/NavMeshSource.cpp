#include "engine/navigation/NavMeshSource.h"

#include <cmath>

namespace engine {
namespace {

bool Positive(float value) {
    return std::isfinite(value) && value > 0;
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::string NavMeshBuildSettings::Problem() const {
    if (!Positive(agentRadius) || !Positive(agentHeight) || !std::isfinite(agentClimb) ||
        agentClimb < 0)
        return "agent radius and height must be positive, climb not negative";
    if (!Positive(cellSize) || !Positive(cellHeight))
        return "cell size and height must be positive";
    if (tileSize < 8 || tileSize > 128)
        return "tile size must be between 8 and 128 cells";
    return "";
}

std::string NavMeshSource::Problem() const {
    if (std::string problem = settings.Problem(); !problem.empty())
        return problem;
    if (!Finite(floorCenter) || !Positive(floorSize.x) || !Positive(floorSize.y))
        return "the floor must have a finite centre and a positive size";
    for (const NavMeshBox& box : obstacles)
        if (!Finite(box.center) || !Positive(box.size.x) || !Positive(box.size.y) ||
            !Positive(box.size.z) || !std::isfinite(box.yaw))
            return "every obstacle must have a finite centre and yaw and a positive size";
    return "";
}

}  // namespace engine

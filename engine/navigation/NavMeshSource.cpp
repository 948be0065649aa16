/*
 * Checks nav mesh settings and geometry before a build, returning the first problem as text or an
 * empty string when there is none. A source is checked settings first, then floor, then boxes.
 */
#include "engine/navigation/NavMeshSource.h"

#include <cmath>

#include "engine/math/Vectors.h"

namespace engine {
namespace {

// NaN and infinity are rejected along with zero and negatives.
bool Positive(float value) {
    return std::isfinite(value) && value > 0;
}

}  // namespace

std::string NavMeshBuildSettings::Problem() const {
    if (!Positive(agentRadius) || !Positive(agentHeight) || !std::isfinite(agentClimb) ||
        agentClimb < 0)
        return "agent radius and height must be positive, climb not negative";
    if (!Positive(cellSize) || !Positive(cellHeight))
        return "cell size and height must be positive";
    // Both limits are allowed: 8 and 128 pass, 7 and 129 do not.
    if (tileSize < 8 || tileSize > 128)
        return "tile size must be between 8 and 128 cells";
    return "";
}

std::string NavMeshSource::Problem() const {
    if (std::string problem = settings.Problem(); !problem.empty())
        return problem;
    if (!Vec::IsFinite(floorCenter) || !Positive(floorSize.x) || !Positive(floorSize.y))
        return "the floor must have a finite centre and a positive size";
    for (const NavMeshBox& box : obstacles)
        if (!Vec::IsFinite(box.center) || !Positive(box.size.x) || !Positive(box.size.y) ||
            !Positive(box.size.z) || !std::isfinite(box.yaw))
            return "every obstacle must have a finite centre and yaw and a positive size";
    return "";
}

}  // namespace engine

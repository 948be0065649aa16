/*
 * Keeps agents and obstacles on one nav mesh and moves the agents across it with Detour's crowd.
 * Components register here and hold a back pointer and a list index; Build creates the mesh, crowd
 * and query together, and Clear drops them. Each frame Update brings obstacles up to date,
 * rebuilds touched tiles, takes in agents that were moved from outside, steps the crowd and copies
 * the results to the transforms. A crowd index of -1 means not in the crowd, and indices and carve
 * references are valid just for the crowd and mesh that issued them.
 */
#include "engine/navigation/NavigationWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshObstacle.h"

namespace engine {
namespace {

constexpr int kMaxAgents = 128;
constexpr float kMaxAgentRadius = 2.0f;
constexpr int kMaxQueryNodes = 2048;
constexpr int kMaxPathCorners = 64;
constexpr int kMaxPathPolygons = 256;
constexpr float kCarveMoveThreshold = 0.1f;
constexpr float kMovedTolerance = 1e-4f;
const float kInfinity = std::numeric_limits<float>::infinity();

const float* Raw(const Vector3& v) {
    return &v.x;
}

Vector3 FromRaw(const float* v) {
    return {v[0], v[1], v[2]};
}

bool Pending(const dtCrowdAgent& agent) {
    return agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Yaw in radians of a rotation's forward direction.
float YawOf(const Quaternion& rotation) {
    // Measured from +z towards +x, so facing +x gives atan2(1, 0), a quarter turn. Pitch and roll
    // do not survive, which is why a tilted box is cut upright.
    Vector3 forward = rotation * Vector3(0, 0, 1);
    return std::atan2(forward.x, forward.z);
}

// The shape an obstacle cuts, in world units: a box (center, half extents, yaw) or a cylinder
// (center, radius in x and z, half height in y).
struct Footprint {
    Vector3 center;
    Vector3 extents;
    float yaw;
};

Footprint FootprintOf(const NavMeshObstacle& obstacle) {
    const Transform& t = obstacle.transform();
    // Mirrored objects have negative scale; the absolute value keeps the extents positive.
    Vector3 scale = glm::abs(t.lossyScale());
    Vector3 center = t.TransformPoint(obstacle.center());
    if (obstacle.shape() == NavMeshObstacleShape::Box)
        return {center, obstacle.size() * 0.5f * scale, YawOf(t.rotation())};
    // A cylinder stays round under uneven scale by taking the larger side: radius 0.5 with scale
    // (2, 1, 3) becomes 1.5.
    float radius = obstacle.radius() * std::max(scale.x, scale.z);
    return {center, Vector3(radius, obstacle.height() * 0.5f * scale.y, radius), 0};
}

std::string ProblemOf(const Footprint& f) {
    bool positive = f.extents.x > 0 && f.extents.y > 0 && f.extents.z > 0;
    if (!Vec::IsFinite(f.center) || !Vec::IsFinite(f.extents) || !std::isfinite(f.yaw))
        return "position or size is not finite";
    return positive ? "" : "size must be positive";
}

}  // namespace

void NavigationWorld::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

void NavigationWorld::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavigationWorld::NavigationWorld(Engine& engine) : engine_(engine) {
    engine.AddSlotHook(FrameSlot::Navigation, [this] { Update(engine_.time().deltaTime); });
}

// Components may outlive the world; with the pointer cleared, an obstacle's later disable or
// destruction skips Remove.
NavigationWorld::~NavigationWorld() {
    for (NavMeshAgent* agent : agents_)
        agent->world_ = nullptr;
    for (NavMeshObstacle* obstacle : obstacles_)
        obstacle->world_ = nullptr;
}

// The stored index lets Unregister find the item without a search.
template <class T>
void NavigationWorld::Register(std::vector<T*>& list, T& item) {
    item.world_ = this;
    item.worldIndex_ = list.size();
    list.push_back(&item);
}

// Fills the gap with the last item, so list order is not kept: removing A from [A, B, C] leaves
// [C, B] with C's index set to 0. The item must be registered in this list, and the list must not
// be in the middle of a loop.
template <class T>
void NavigationWorld::Unregister(std::vector<T*>& list, T& item) {
    std::size_t index = item.worldIndex_;
    list[index] = list.back();
    list[index]->worldIndex_ = index;
    list.pop_back();
    item.world_ = nullptr;
}

// The new mesh is finished before anything old is touched, so a failed build leaves the current
// mesh, crowd and owner in place.
bool NavigationWorld::Build(const NavMeshSource& source, const void* owner) {
    auto mesh = NavMeshData::Build(source);
    if (!mesh)
        return false;
    // Carve references and crowd indices belong to the old mesh and crowd, so they are given back
    // while those still exist.
    for (NavMeshObstacle* obstacle : obstacles_)
        Unplace(*obstacle);
    // The crowd and query point into the mesh and must go before it is replaced.
    crowd_.reset();
    query_.reset();
    mesh_ = std::move(mesh);
    owner_ = owner;
    ResetCrowd();
    // Obstacles are cut before the agents are placed, so that agents are not put on floor that is
    // about to vanish.
    for (NavMeshObstacle* obstacle : obstacles_)
        Sync(*obstacle);
    mesh_->UpdateTiles();
    for (NavMeshAgent* agent : agents_) {
        Place(*agent, agent->transform().position());
        // A new crowd knows nothing of earlier targets, so remembered destinations are requested
        // again.
        if (agent->hasDestination_)
            SetDestination(*agent, agent->destination_);
    }
    return true;
}

// Calls from anyone but the current owner are ignored: if surface B builds while A's mesh is in
// use, disabling A afterwards leaves B's mesh alone. Agents keep their destinations, which the
// next Build requests again.
void NavigationWorld::Clear(const void* owner) {
    if (!mesh_ || owner != owner_)
        return;
    crowd_.reset();
    query_.reset();
    mesh_.reset();
    owner_ = nullptr;
    for (NavMeshAgent* agent : agents_)
        agent->crowdIndex_ = -1;
    // The references died with the mesh and crowd, so they are reset here without asking either to
    // remove anything.
    for (NavMeshObstacle* obstacle : obstacles_) {
        obstacle->carveRef_ = 0;
        obstacle->crowdIndex_ = -1;
        obstacle->placed_ = false;
    }
}

// Leaves the crowd and query either both ready or both null, so the other methods need to test
// just one of them. The mesh must already be set.
void NavigationWorld::ResetCrowd() {
    crowd_.reset(dtAllocCrowd());
    query_.reset(dtAllocNavMeshQuery());
    for (NavMeshAgent* agent : agents_)
        agent->crowdIndex_ = -1;
    if (!crowd_ || !query_ || !crowd_->init(kMaxAgents, kMaxAgentRadius, &mesh_->mesh()) ||
        dtStatusFailed(query_->init(&mesh_->mesh(), kMaxQueryNodes))) {
        Log::Error("NavMesh: could not set up the crowd");
        crowd_.reset();
        query_.reset();
    }
}

namespace {

// Searches with the crowd's own extents and filter, so a point is judged near the mesh by the same
// measure the crowd uses. Detour can succeed without finding a polygon, hence the separate test
// for a zero reference.
bool NearestOnMesh(const dtNavMeshQuery& query, const dtCrowd& crowd, const Vector3& point,
                   dtPolyRef& polygon, Vector3& nearest) {
    polygon = 0;
    float found[3];
    dtStatus status = query.findNearestPoly(Raw(point), crowd.getQueryHalfExtents(),
                                            crowd.getFilter(0), &polygon, found);
    if (dtStatusFailed(status) || !polygon)
        return false;
    nearest = FromRaw(found);
    return true;
}

// Zeroing the parameters also selects query filter 0, the one NearestOnMesh uses. The ranges grow
// with the agent: radius 0.5 gives a collision range of 6 and a path optimization range of 15.
dtCrowdAgentParams ParametersOf(const NavMeshAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = agent.radius();
    params.height = agent.height();
    params.maxAcceleration = agent.acceleration();
    params.maxSpeed = agent.speed();
    params.collisionQueryRange = agent.radius() * 12.0f;
    params.pathOptimizationRange = agent.radius() * 30.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.separationWeight = 2.0f;
    return params;
}

}  // namespace

std::optional<NavMeshHit> NavigationWorld::SamplePosition(const Vector3& point, float maxDistance,
                                                          int areaMask) const {
    if (!Vec::IsFinite(point) || !std::isfinite(maxDistance)) {
        Log::Error("NavMesh.SamplePosition: position and distance must be finite");
        return std::nullopt;
    }
    if (!query_ || maxDistance < 0)
        return std::nullopt;
    dtQueryFilter filter;
    // Detour's polygon flags are 16 bits wide, so higher mask bits are dropped; a mask of -1
    // becomes 0xffff.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef polygon = 0;
    float found[3];
    if (dtStatusFailed(query_->findNearestPoly(Raw(point), extents, &filter, &polygon, found)) ||
        !polygon)
        return std::nullopt;
    Vector3 position = FromRaw(found);
    float distance = glm::distance(point, position);
    // The search volume is a box, whose corners lie farther away than maxDistance. With a limit of
    // 1, a point offset by 0.9 in both x and z is found but is about 1.27 away, so it is turned
    // down.
    if (distance > maxDistance)
        return std::nullopt;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // This lookup does not check the reference, which is fine for one the query has just returned.
    mesh_->mesh().getTileAndPolyByRefUnsafe(polygon, &tile, &poly);
    return NavMeshHit{position, distance, 1 << poly->getArea()};
}

// Snaps both ends to the mesh, finds the polygons between them, then pulls a straight path through
// those polygons to get corners. A failure at any step returns a default path.
NavMeshPath NavigationWorld::CalculatePath(const Vector3& source, const Vector3& target,
                                           int areaMask) const {
    if (!Vec::IsFinite(source) || !Vec::IsFinite(target)) {
        Log::Error("NavMesh.CalculatePath: positions must be finite");
        return {};
    }
    if (!query_)
        return {};
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    // The crowd exists whenever the query does, as ResetCrowd keeps them in step.
    const float* extents = crowd_->getQueryHalfExtents();
    dtPolyRef from = 0, to = 0;
    float start[3], end[3];
    if (dtStatusFailed(query_->findNearestPoly(Raw(source), extents, &filter, &from, start)) ||
        dtStatusFailed(query_->findNearestPoly(Raw(target), extents, &filter, &to, end)) || !from ||
        !to)
        return {};
    dtPolyRef polygons[kMaxPathPolygons];
    int polygonCount = 0;
    if (dtStatusFailed(query_->findPath(from, to, start, end, &filter, polygons, &polygonCount,
                                        kMaxPathPolygons)) ||
        polygonCount == 0)
        return {};
    NavMeshPath path;
    // When the target cannot be reached, Detour returns the way to the polygon nearest to it, so a
    // last polygon other than the target's means a partial path.
    path.status =
        polygons[polygonCount - 1] == to ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    // The end point must lie on the last polygon reached, otherwise the corners would aim at a
    // place the path does not lead to.
    if (path.status == NavMeshPathStatus::Partial)
        query_->closestPointOnPoly(polygons[polygonCount - 1], end, end, nullptr);
    float corners[kMaxPathCorners * 3];
    int count = 0;
    if (dtStatusFailed(query_->findStraightPath(start, end, polygons, polygonCount, corners,
                                                nullptr, nullptr, &count, kMaxPathCorners)))
        return {};
    for (int i = 0; i < count; ++i)
        path.corners.push_back(FromRaw(&corners[i * 3]));
    return path;
}

// The order matters: obstacles and tiles come first so the crowd steps on the current mesh, and
// outside moves are taken in before Follow overwrites the transforms.
void NavigationWorld::Update(float deltaTime) {
    if (!crowd_)
        return;
    for (NavMeshObstacle* obstacle : obstacles_)
        Sync(*obstacle);
    mesh_->UpdateTiles();
    for (NavMeshAgent* agent : agents_) {
        if (!agent->isOnNavMesh())
            continue;
        Vector3 position = agent->transform().position();
        // placed_ is the position this class last wrote, so a difference means something else
        // moved the object. Place gives it a fresh crowd agent without a target, so the
        // destination is requested again. If no mesh is near, the old crowd agent stays and Follow
        // moves the object back to it.
        if (glm::distance(position, agent->placed_) > kMovedTolerance) {
            Place(*agent, position);
            if (agent->hasDestination_)
                SetDestination(*agent, agent->destination_);
        }
    }
    // With no time passing the crowd is not stepped; Follow still runs but does not turn the
    // agent.
    if (deltaTime > 0)
        crowd_->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : agents_)
        if (agent->isOnNavMesh())
            Follow(*agent, deltaTime);
}

// Without a crowd the agent is just registered, and a later Build places it.
void NavigationWorld::Add(NavMeshAgent& agent) {
    Register(agents_, agent);
    if (crowd_)
        Place(agent, agent.transform().position());
}

void NavigationWorld::Remove(NavMeshAgent& agent) {
    Unplace(agent);
    agent.hasDestination_ = false;
    agent.stopped_ = false;
    Unregister(agents_, agent);
}

// Snaps the agent to the nearest mesh point and adds it to the crowd anew. If no point is near, an
// existing placement is left untouched; if the crowd is full, the agent ends up off the mesh. The
// destination flag is left to the caller.
bool NavigationWorld::Place(NavMeshAgent& agent, const Vector3& position) {
    dtPolyRef polygon = 0;
    Vector3 nearest;
    if (!crowd_ || !Vec::IsFinite(position) ||
        !NearestOnMesh(*query_, *crowd_, position, polygon, nearest)) {
        Log::Warning("NavMeshAgent on '" + agent.gameObject().name() +
                     "': failed to place the agent because it is not close enough to the NavMesh");
        return false;
    }
    // Leaving first frees the agent's own slot, so moving it works even when the crowd is full.
    Unplace(agent);
    dtCrowdAgentParams params = ParametersOf(agent);
    int index = crowd_->addAgent(Raw(nearest), &params);
    if (index < 0) {
        Log::Error("NavMeshAgent on '" + agent.gameObject().name() + "': the crowd is full");
        return false;
    }
    agent.crowdIndex_ = index;
    agent.stopped_ = false;
    agent.transform().SetPosition(nearest);
    // Read back rather than taken from nearest, so that rounding in the transform is not mistaken
    // for an outside move in the next Update.
    agent.placed_ = agent.transform().position();
    return true;
}

void NavigationWorld::Unplace(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0)
        crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

void NavigationWorld::ApplyParameters(NavMeshAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ < 0)
        return;
    dtCrowdAgentParams params = ParametersOf(agent);
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
}

// Stores the nearest mesh point, not the point asked for. On failure the previous destination
// stays as it was.
bool NavigationWorld::SetDestination(NavMeshAgent& agent, const Vector3& target) {
    if (!crowd_ || agent.crowdIndex_ < 0) {
        Log::Error(
            "\"SetDestination\" can only be called on an active agent that has been placed "
            "on a NavMesh.");
        return false;
    }
    if (!Vec::IsFinite(target)) {
        Log::Error("NavMeshAgent.SetDestination on '" + agent.gameObject().name() +
                   "': destination is not finite");
        return false;
    }
    dtPolyRef polygon = 0;
    Vector3 nearest;
    if (!NearestOnMesh(*query_, *crowd_, target, polygon, nearest) ||
        !crowd_->requestMoveTarget(agent.crowdIndex_, polygon, Raw(nearest)))
        return false;
    agent.hasDestination_ = true;
    agent.destination_ = nearest;
    agent.stopped_ = false;
    return true;
}

bool NavigationWorld::PathPending(const NavMeshAgent& agent) const {
    return crowd_ && agent.crowdIndex_ >= 0 && Pending(*crowd_->getAgent(agent.crowdIndex_));
}

// Infinity means the path is still being worked out or has failed, so an agent without a known
// route is not mistaken for one that has arrived. A stopped agent has no target in the crowd, so
// its distance is measured straight to the stored destination.
float NavigationWorld::RemainingDistance(const NavMeshAgent& agent) const {
    if (!crowd_ || agent.crowdIndex_ < 0 || !agent.hasDestination_)
        return 0;
    const dtCrowdAgent& a = *crowd_->getAgent(agent.crowdIndex_);
    if (Pending(a) || a.targetState == DT_CROWDAGENT_TARGET_FAILED)
        return kInfinity;
    const Vector3 position = FromRaw(a.npos);
    if (agent.stopped_ || a.targetState != DT_CROWDAGENT_TARGET_VALID)
        return glm::distance(position, agent.destination_);
    float corners[kMaxPathCorners * 3];
    int count = 0;
    const dtPathCorridor& corridor = a.corridor;
    if (dtStatusFailed(query_->findStraightPath(a.npos, corridor.getTarget(), corridor.getPath(),
                                                corridor.getPathCount(), corners, nullptr, nullptr,
                                                &count, kMaxPathCorners)) ||
        count == 0)
        return glm::distance(position, FromRaw(corridor.getTarget()));
    // Sums the legs through the corners: from (0, 0, 0) by (3, 0, 0) to (3, 0, 4) gives 3 + 4 = 7.
    // The final leg to the target adds nothing when the last corner is already there.
    float length = 0;
    Vector3 from = position;
    for (int i = 0; i < count; ++i) {
        Vector3 corner = FromRaw(&corners[i * 3]);
        length += glm::distance(from, corner);
        from = corner;
    }
    return length + glm::distance(from, FromRaw(corridor.getTarget()));
}

Vector3 NavigationWorld::Velocity(const NavMeshAgent& agent) const {
    if (!crowd_ || agent.crowdIndex_ < 0)
        return Vector3(0.0f);
    return FromRaw(crowd_->getAgent(agent.crowdIndex_)->vel);
}

// Overwrites the crowd's current velocity; its next step steers on from this value, within the
// agent's acceleration.
void NavigationWorld::SetVelocity(NavMeshAgent& agent, const Vector3& velocity) {
    if (!Vec::IsFinite(velocity)) {
        Log::Error("NavMeshAgent.velocity on '" + agent.gameObject().name() + "': not finite");
        return;
    }
    if (!crowd_ || agent.crowdIndex_ < 0)
        return;
    dtCrowdAgent& a = *crowd_->getEditableAgent(agent.crowdIndex_);
    dtVcopy(a.vel, Raw(velocity));
    dtVcopy(a.nvel, Raw(velocity));
}

// Unlike the moves handled in Build and Update, a successful warp drops the destination. A failed
// one keeps it.
bool NavigationWorld::Warp(NavMeshAgent& agent, const Vector3& position) {
    if (!Vec::IsFinite(position)) {
        Log::Error("NavMeshAgent.Warp on '" + agent.gameObject().name() +
                   "': position is not finite");
        return false;
    }
    if (!crowd_ || !Place(agent, position))
        return false;
    agent.hasDestination_ = false;
    return true;
}

// Copies the crowd's result to the transform, turns the agent towards its travel and halts it
// within its stopping distance. The agent must be in the crowd.
void NavigationWorld::Follow(NavMeshAgent& agent, float deltaTime) {
    const dtCrowdAgent& a = *crowd_->getAgent(agent.crowdIndex_);
    Transform& transform = agent.transform();
    transform.SetPosition(FromRaw(a.npos));
    agent.placed_ = transform.position();

    Vector3 heading(a.vel[0], 0, a.vel[2]);
    // Below this speed the direction is too unsteady to turn by, so a nearly still agent keeps its
    // facing.
    if (glm::length(heading) > 0.1f && deltaTime > 0) {
        Quaternion facing = Quat::LookRotation(heading);
        transform.SetRotation(
            Quat::RotateTowards(transform.rotation(), facing, agent.angularSpeed() * deltaTime));
    }
    // A stopping distance of zero skips this, leaving the arrival to the crowd. The test on
    // stopped_ keeps the halt from being requested again every frame.
    if (agent.hasDestination_ && !agent.stopped_ && agent.stoppingDistance() > 0 &&
        a.targetState == DT_CROWDAGENT_TARGET_VALID &&
        RemainingDistance(agent) <= agent.stoppingDistance()) {
        const float still[3] = {0, 0, 0};
        // Asking for zero velocity replaces the move target, so the destination is kept in the
        // agent for RemainingDistance.
        crowd_->requestMoveVelocity(agent.crowdIndex_, still);
        agent.destination_ = FromRaw(a.corridor.getTarget());
        agent.stopped_ = true;
    }
}

void NavigationWorld::Add(NavMeshObstacle& obstacle) {
    Register(obstacles_, obstacle);
    if (crowd_)
        Sync(obstacle);
}

// Clearing the problem lets the same error be logged again if the obstacle comes back still
// unusable.
void NavigationWorld::Remove(NavMeshObstacle& obstacle) {
    Unplace(obstacle);
    obstacle.problem_.clear();
    Unregister(obstacles_, obstacle);
}

// Removing a carved obstacle is queued by the tile cache, so the floor returns when UpdateTiles
// next runs. Works with no mesh or crowd, and on an obstacle that is not placed.
void NavigationWorld::Unplace(NavMeshObstacle& obstacle) {
    if (mesh_ && obstacle.carveRef_)
        mesh_->tileCache().removeObstacle(obstacle.carveRef_);
    if (crowd_ && obstacle.crowdIndex_ >= 0)
        crowd_->removeAgent(obstacle.crowdIndex_);
    obstacle.carveRef_ = 0;
    obstacle.crowdIndex_ = -1;
    obstacle.placed_ = false;
}

// Brings the mesh or crowd in line with the obstacle's current shape and position. Needs a mesh
// and crowd.
void NavigationWorld::Sync(NavMeshObstacle& obstacle) {
    Footprint f = FootprintOf(obstacle);
    if (std::string problem = ProblemOf(f); !problem.empty()) {
        // Sync runs every frame, so the stored text keeps the same problem from being logged each
        // time.
        if (problem != obstacle.problem_)
            Log::Error("NavMeshObstacle on '" + obstacle.gameObject().name() + "': " + problem +
                       "; it is left out of the NavMesh");
        obstacle.problem_ = problem;
        Unplace(obstacle);
        return;
    }
    obstacle.problem_.clear();
    const bool carving = obstacle.carving();
    // Moves are measured from where the cut was made, so slow drift adds up: at 0.04 a frame the
    // third frame reaches 0.12 and cuts again. Size and yaw (in radians) have much tighter limits.
    const bool changed = !obstacle.placed_ || obstacle.placedCarving_ != carving ||
                         obstacle.placedShape_ != obstacle.shape() ||
                         glm::distance(f.center, obstacle.placedCenter_) > kCarveMoveThreshold ||
                         glm::distance(f.extents, obstacle.placedExtents_) > kMovedTolerance ||
                         std::abs(f.yaw - obstacle.placedYaw_) > 0.01f;
    // A cut is redone only when the obstacle changed; a stand-in is put back every frame, since
    // the crowd pushes it about like any agent.
    if (carving && !changed)
        return;
    Unplace(obstacle);
    obstacle.placedCarving_ = carving;
    obstacle.placedShape_ = obstacle.shape();
    obstacle.placedCenter_ = f.center;
    obstacle.placedExtents_ = f.extents;
    obstacle.placedYaw_ = f.yaw;
    if (carving) {
        // A failed carve leaves placed_ false, which counts as changed, so it is tried again next
        // frame.
        obstacle.placed_ = Carve(obstacle);
    } else {
        PlaceStandIn(obstacle);
        obstacle.placed_ = true;
    }
}

bool NavigationWorld::Carve(NavMeshObstacle& obstacle) {
    // The hole is widened by the agents' radius, and reaches a climb's height below the shape.
    const NavMeshBuildSettings& settings = mesh_->settings();
    // With the default settings, half extents (0.5, 1, 0.5) become (1, 1.4, 1).
    Vector3 extents = obstacle.placedExtents_ +
                      Vector3(settings.agentRadius, settings.agentClimb, settings.agentRadius);
    Vector3 center = obstacle.placedCenter_;
    dtTileCache& cache = mesh_->tileCache();
    // Kept as a function because the request may have to be made twice.
    auto add = [&](dtObstacleRef* ref) {
        if (obstacle.shape() == NavMeshObstacleShape::Box)
            return cache.addBoxObstacle(Raw(center), Raw(extents), obstacle.placedYaw_, ref);
        // The tile cache takes a cylinder by its base and full height: centre height 1 and half
        // height 1.4 give a base at -0.4 and a height of 2.8.
        Vector3 bottom = center - Vector3(0, extents.y, 0);
        return cache.addObstacle(Raw(bottom), extents.x, extents.y * 2, ref);
    };
    dtObstacleRef ref = 0;
    dtStatus status = add(&ref);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        // The request queue is full: run it, then ask again.
        mesh_->UpdateTiles();
        status = add(&ref);
    }
    if (dtStatusFailed(status)) {
        Log::Error("NavMeshObstacle on '" + obstacle.gameObject().name() +
                   "': the NavMesh has no room for more obstacles");
        return false;
    }
    obstacle.carveRef_ = ref;
    return true;
}

void NavigationWorld::PlaceStandIn(NavMeshObstacle& obstacle) {
    // Agents steer around a still agent of the obstacle's size.
    dtCrowdAgentParams params{};
    // The circle covers the box's corners, up to the largest radius the crowd was set up for: half
    // extents 0.3 by 0.4 give 0.5, while 3 by 4 would give 5 and is held to 2.
    params.radius =
        std::min(glm::length(Vector2(obstacle.placedExtents_.x, obstacle.placedExtents_.z)),
                 kMaxAgentRadius);
    params.height = obstacle.placedExtents_.y * 2;
    params.collisionQueryRange = params.radius * 4;
    params.pathOptimizationRange = params.radius * 4;
    // A full crowd returns -1, the same value as not placed, so Unplace then has nothing to remove
    // and the next Sync tries again.
    obstacle.crowdIndex_ = crowd_->addAgent(Raw(obstacle.placedCenter_), &params);
}

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/MathTypes.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSource.h"

class dtCrowd;
class dtNavMeshQuery;

namespace engine {

class NavMeshAgent;
class NavMeshData;
class NavMeshObstacle;

// The nav mesh of one engine with its crowd of agents and its obstacles. Each frame, after
// Update, obstacle changes are carved into the mesh, the crowd steps and the agents' transforms
// follow.
class NavigationWorld : public EngineModule {
public:
    explicit NavigationWorld(Engine& engine);
    ~NavigationWorld() override;

    // Builds a mesh and makes it the current one, on behalf of an owner (a surface); agents and
    // obstacles are placed on it. On failure the current mesh stays and the result is false.
    bool Build(const NavMeshSource& source, const void* owner);
    // Drops the current mesh if the owner built it.
    void Clear(const void* owner);
    bool HasMesh() const { return mesh_ != nullptr; }

    std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance,
                                             int areaMask) const;
    NavMeshPath CalculatePath(const Vector3& source, const Vector3& target, int areaMask) const;
    // One frame of navigation.
    void Update(float deltaTime);

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;

    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };

    template <class T>
    void Register(std::vector<T*>& list, T& item);
    template <class T>
    void Unregister(std::vector<T*>& list, T& item);

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);

    bool Place(NavMeshAgent& agent, const Vector3& position);
    void Unplace(NavMeshAgent& agent);
    void ApplyParameters(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, const Vector3& target);
    float RemainingDistance(const NavMeshAgent& agent) const;
    bool PathPending(const NavMeshAgent& agent) const;
    Vector3 Velocity(const NavMeshAgent& agent) const;
    void SetVelocity(NavMeshAgent& agent, const Vector3& velocity);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    void Follow(NavMeshAgent& agent, float deltaTime);

    void Sync(NavMeshObstacle& obstacle);
    void Unplace(NavMeshObstacle& obstacle);
    bool Carve(NavMeshObstacle& obstacle);
    void PlaceStandIn(NavMeshObstacle& obstacle);

    void ResetCrowd();

    Engine& engine_;
    std::unique_ptr<NavMeshData> mesh_;
    const void* owner_ = nullptr;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
};

}  // namespace engine

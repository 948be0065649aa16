#pragma once

#include "engine/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

class NavigationWorld;

// Walks its object over the nav mesh towards a destination, steering around other agents and
// obstacles; its transform follows the agent every frame (after Update). Enabling puts it on the
// mesh at the nearest point; disabling takes it off and forgets the destination. Moving the
// transform by other means while it is on places the agent there.
class NavMeshAgent : public Component {
public:
    ~NavMeshAgent() override;

    // Units per second.
    float speed() const { return speed_; }
    void SetSpeed(float speed);
    // Degrees per second the object turns towards its motion.
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond);
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    // The agent stops this far from its destination.
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);

    // Starts walking to the point of the mesh nearest the target. False (with an error line)
    // when the agent is not on a mesh; false when no mesh is near the target.
    bool SetDestination(const Vector3& target);
    // Distance left along the path: 0 without a destination, infinity while the path is being
    // worked out or when none was found.
    float remainingDistance() const;
    bool pathPending() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    Vector3 velocity() const;
    // Sets the current velocity at once (steering carries on from it next frame).
    void SetVelocity(const Vector3& velocity);

    // Moves the agent to the mesh point nearest position and forgets its destination. False when
    // the agent is off or no mesh is near.
    bool Warp(const Vector3& position);

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    friend class NavigationWorld;

    void ParametersChanged();

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0;
    float radius_ = 0.5f;
    float height_ = 2.0f;

    // Kept by the navigation world.
    NavigationWorld* world_ = nullptr;
    std::size_t worldIndex_ = 0;
    int crowdIndex_ = -1;
    bool hasDestination_ = false;
    Vector3 destination_{0.0f};
    bool stopped_ = false;  // came within the stopping distance
    Vector3 placed_{0.0f};  // where the world last put the transform
};

}  // namespace engine

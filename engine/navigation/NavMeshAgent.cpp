/*
 * Checks and stores an agent's walking parameters and passes its movement requests to the
 * navigation world. Enabling hands the agent to the world with Add, and disabling takes it out
 * with Remove. The link between them is world_, which this code reads but does not assign: while
 * it is null, setters only store their value and queries give neutral answers.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {
namespace {

// A parameter must be finite and not negative (positive when zero is not allowed).
bool Usable(const NavMeshAgent& agent, const char* name, float value, bool zeroAllowed) {
    // NaN and infinity fail the first test. A refused value is logged and the setter keeps the old
    // one.
    if (std::isfinite(value) && (value > 0 || (zeroAllowed && value == 0)))
        return true;
    Log::Error("NavMeshAgent on '" + agent.gameObject().name() + "': " + name + " " +
               std::to_string(value) + " is refused");
    return false;
}

}  // namespace

NavMeshAgent::~NavMeshAgent() {
    // Normally disabled (and off the mesh) before it is destroyed.
    if (world_)
        world_->Remove(*this);
}

void NavMeshAgent::SetSpeed(float speed) {
    if (Usable(*this, "speed", speed, true)) {
        speed_ = speed;
        ParametersChanged();
    }
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    // Only stored: unlike speed, this makes no ParametersChanged call, and the same goes for the
    // stopping distance.
    if (Usable(*this, "angular speed", degreesPerSecond, true))
        angularSpeed_ = degreesPerSecond;
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    if (Usable(*this, "acceleration", acceleration, true)) {
        acceleration_ = acceleration;
        ParametersChanged();
    }
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    if (Usable(*this, "stopping distance", distance, true))
        stoppingDistance_ = distance;
}

void NavMeshAgent::SetRadius(float radius) {
    if (Usable(*this, "radius", radius, false)) {
        radius_ = radius;
        ParametersChanged();
    }
}

void NavMeshAgent::SetHeight(float height) {
    if (Usable(*this, "height", height, false)) {
        height_ = height;
        ParametersChanged();
    }
}

// Before the agent has a world the new values simply wait in the fields.
void NavMeshAgent::ParametersChanged() {
    if (world_)
        world_->ApplyParameters(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!world_) {
        Log::Error(
            "\"SetDestination\" can only be called on an active agent that has been placed "
            "on a NavMesh.");
        return false;
    }
    return world_->SetDestination(*this, target);
}

float NavMeshAgent::remainingDistance() const {
    // Off the mesh this is 0, the same as without a destination, so 0 alone does not prove
    // arrival.
    return world_ ? world_->RemainingDistance(*this) : 0;
}

bool NavMeshAgent::pathPending() const {
    return world_ && world_->PathPending(*this);
}

Vector3 NavMeshAgent::velocity() const {
    return world_ ? world_->Velocity(*this) : Vector3(0.0f);
}

void NavMeshAgent::SetVelocity(const Vector3& velocity) {
    // Ignored without a log line when the agent has no world, unlike SetDestination.
    if (world_)
        world_->SetVelocity(*this, velocity);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    return world_ && world_->Warp(*this, position);
}

void NavMeshAgent::OnEnableInternal() {
    Engine::Current().Module<NavigationWorld>().Add(*this);
}

void NavMeshAgent::OnDisableInternal() {
    // Skipped when the agent has no world, so disabling one that never got a place is harmless.
    if (world_)
        world_->Remove(*this);
}

}  // namespace engine

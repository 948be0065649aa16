#include "engine/navigation/NavMeshObstacle.h"

#include "engine/Engine.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

NavMeshObstacle::~NavMeshObstacle() {
    // Normally disabled (and out of the mesh) before it is destroyed.
    if (world_)
        world_->Remove(*this);
}

void NavMeshObstacle::OnEnableInternal() {
    Engine::Current().Module<NavigationWorld>().Add(*this);
}

void NavMeshObstacle::OnDisableInternal() {
    if (world_)
        world_->Remove(*this);
}

}  // namespace engine

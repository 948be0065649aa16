/*
 * Builds the nav mesh when the surface is enabled and clears it when disabled, naming itself as
 * the mesh's owner.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/Engine.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

void NavMeshSurface::OnEnableInternal() {
    Engine::Current().Module<NavigationWorld>().Build(source_, this);
}

void NavMeshSurface::OnDisableInternal() {
    if (auto* world = Engine::Current().FindModule<NavigationWorld>())
        world->Clear(this);
}

}  // namespace engine

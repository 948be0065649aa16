/*
 * Forwards nav mesh queries to the NavigationWorld module of the current engine and returns its
 * answers unchanged. It holds no state and looks the module up on each call, so the result belongs
 * to whichever engine is current at that moment.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/Engine.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vector3& sourcePosition, float maxDistance,
                                                  int areaMask) {
    return Engine::Current().Module<NavigationWorld>().SamplePosition(sourcePosition, maxDistance,
                                                                      areaMask);
}

NavMeshPath NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                                   int areaMask) {
    return Engine::Current().Module<NavigationWorld>().CalculatePath(sourcePosition, targetPosition,
                                                                     areaMask);
}

}  // namespace engine

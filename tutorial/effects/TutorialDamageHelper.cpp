/*
 * Turns physics queries into lists of damageable targets. The sphere and box queries pass each
 * collider found through AddOnce, which resolves it to its damageable and filters out the asker
 * and repeats. The skill-break check skips that step, since it needs only a yes or no about
 * colliders.
 */
#include "tutorial/effects/TutorialDamageHelper.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"

namespace Glimmets::PvP::Tutorial {
namespace {

using List = std::vector<ITutorialDamageable*>;

// Searches from the collider's object upwards, so a character with several colliders resolves to
// one damageable and is listed once.
void AddOnce(List& list, engine::Collider& collider,
             const TutorialCharacterCombatController* self) {
    auto* damageable = collider.gameObject().GetComponentInParent<ITutorialDamageable>();
    // The cast converts self to its ITutorialDamageable base, so that both sides compare as the
    // same type. A null self stays null and excludes nobody.
    if (!damageable || damageable == static_cast<const ITutorialDamageable*>(self))
        return;
    if (std::find(list.begin(), list.end(), damageable) == list.end())
        list.push_back(damageable);
}

// Sweeps a cube, turned with the controller, from its position forward over range. Half is the
// distance from the centre to a face, so the cube's edge is twice that.
List BoxCast(const TutorialCharacterCombatController& controller, float range, float half,
             int layerMask) {
    List list;
    const engine::Transform& at = controller.transform();
    for (const engine::RaycastHit& hit : engine::Physics::BoxCastAll(
             at.position(), engine::Vector3(half), at.forward(), at.rotation(), range, layerMask))
        if (hit.collider)
            AddOnce(list, *hit.collider, &controller);
    return list;
}

}  // namespace

List TutorialDamageHelper::CreateOverlapSphereDamage(
    const TutorialCharacterCombatController* controller, float radius,
    const engine::Vector3& position, int layerMask) {
    List list;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(position, radius, layerMask))
        AddOnce(list, *collider, controller);
    return list;
}

List TutorialDamageHelper::CreateOverlapSphereDamageOneShot(
    const TutorialCharacterCombatController& controller, float radius, int layerMask) {
    return CreateOverlapSphereDamage(&controller, radius, controller.transform().position(),
                                     layerMask);
}

// Radius is halved here, so it ends up as the cube's full edge: radius 2 gives half-extents of 1
// and an edge of 2.
List TutorialDamageHelper::CreateBoxCastDamage(const TutorialCharacterCombatController& controller,
                                               float range, float radius, int layerMask) {
    return BoxCast(controller, range, radius * 0.5f, layerMask);
}

// Radius is passed on unhalved: radius 2 gives an edge of 4, twice as wide as CreateBoxCastDamage
// with the same arguments.
List TutorialDamageHelper::CreateBoxCastDamageOneShot(
    const TutorialCharacterCombatController& controller, float range, float radius, int layerMask) {
    return BoxCast(controller, range, radius, layerMask);
}

bool TutorialDamageHelper::CheckSkillBreakOverlapSphere(
    const TutorialCharacterCombatController* controller, const engine::Vector3& position,
    float radius, int skillBreakerLayer) {
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(position, radius, skillBreakerLayer)) {
        // With no controller to exclude, the first collider found is enough.
        // TutorialSkillProjectile passes null for this.
        if (!controller ||
            collider->gameObject().GetComponent<TutorialCharacterCombatController>() != controller)
            return true;
    }
    return false;
}

}  // namespace Glimmets::PvP::Tutorial

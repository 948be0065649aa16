/*
 * Turns physics hits into lists of distinct damageables and checks whether a wall stops a skill.
 * Both damage queries send each collider through FindDamageable and then AddOnce, which drops
 * misses, the owner and repeats. Targets later reduces such a list to plain pointers, leaving out
 * entries whose component has been destroyed since.
 */
#include "skills/effects/DamageHelper.h"

#include <algorithm>

#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/interfaces/IDamageable.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace Glimmets::PvP {
namespace {

void AddOnce(std::vector<DamageableRef>& list, const DamageableRef& found,
             const PvPCharacterCombatController* owner) {
    if (!found.Damageable || found.Object.Get() == owner)
        return;
    // Equality compares the component, so a character hit through several colliders is listed once
    // at its first place: hits A, B, A give A, B.
    if (std::find(list.begin(), list.end(), found) == list.end())
        list.push_back(found);
}

bool IsOwnersCollider(const engine::Collider& collider, const PvPCharacterCombatController* owner) {
    // Without an owner no collider is exempt, so anything on the wall layers within the radius
    // counts as a break.
    return owner &&
           collider.gameObject().GetComponentInParent<PvPCharacterCombatController>() == owner;
}

}  // namespace

DamageableRef DamageHelper::FindDamageable(const engine::GameObject& object) {
    // The object's own components are tried before its parent's, and the first match wins. The
    // component is kept beside the interface pointer because only the component's Ref can show
    // that the object is gone.
    for (const engine::GameObject* o = &object; o; o = o->parent())
        for (const auto& component : o->components())
            if (auto* damageable = dynamic_cast<IDamageable*>(component.get()))
                return {component.get(), damageable};
    return {};
}

std::vector<IDamageable*> DamageHelper::Targets(const std::vector<DamageableRef>& list) {
    std::vector<IDamageable*> targets;
    targets.reserve(list.size());
    // Object must be tested before Damageable is used, as the raw pointer dangles once the
    // component is destroyed.
    for (const auto& entry : list)
        if (entry.Object)
            targets.push_back(entry.Damageable);
    return targets;
}

std::vector<DamageableRef> DamageHelper::CreateOverlapSphereDamage(
    const PvPCharacterCombatController* owner, float radius, const engine::Vector3& position,
    engine::LayerMask layerMask) {
    std::vector<DamageableRef> found;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(position, radius, layerMask))
        AddOnce(found, FindDamageable(collider->gameObject()), owner);
    return found;
}

std::vector<DamageableRef> DamageHelper::CreateBoxCastDamage(
    const PvPCharacterCombatController& owner, float range, float radius,
    engine::LayerMask layerMask) {
    const engine::Transform& t = owner.transform();
    // The box starts centred on the owner, so it reaches half a radius past range: with range 5
    // and radius 2, its front face ends 6 units ahead.
    const engine::Vector3 half(radius * 0.5f);
    std::vector<DamageableRef> found;
    for (const auto& hit : engine::Physics::BoxCastAll(t.position(), half, t.forward(),
                                                       t.rotation(), range, layerMask))
        if (hit.collider)
            AddOnce(found, FindDamageable(hit.collider->gameObject()), &owner);
    return found;
}

bool DamageHelper::CheckSkillBreakOverlapSphere(const PvPCharacterCombatController* owner,
                                                const engine::Vector3& position, float radius,
                                                engine::LayerMask wallLayerMask) {
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(position, radius, wallLayerMask))
        if (!IsOwnersCollider(*collider, owner))
            return true;
    return false;
}

}  // namespace Glimmets::PvP

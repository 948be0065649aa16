#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"

namespace Glimmets::PvP {

class IDamageable;
class PvPCharacterCombatController;

// A damageable found by a hit query, held by the component that implements it so that a list
// kept across frames never refers to a destroyed object.
struct DamageableRef {
    engine::Ref<engine::Component> Object;
    IDamageable* Damageable = nullptr;  // valid while Object is

    bool operator==(const DamageableRef& other) const { return Object == other.Object; }
};

// The physics queries behind the effects' hit tests. A collider's damageable is the IDamageable
// on its object or its nearest parent that has one; colliders without one are skipped. Results
// keep the query's order (nearest first), each damageable once, never the owner's own.
class DamageHelper {
public:
    static std::vector<DamageableRef> CreateOverlapSphereDamage(
        const PvPCharacterCombatController* owner, float radius, const engine::Vector3& position,
        engine::LayerMask layerMask);
    // A box cast from the owner along its forward direction over range; half extents radius/2.
    static std::vector<DamageableRef> CreateBoxCastDamage(const PvPCharacterCombatController& owner,
                                                          float range, float radius,
                                                          engine::LayerMask layerMask);
    // Whether a collider on the wall layers lies within radius of position; the owner's own
    // colliders do not count.
    static bool CheckSkillBreakOverlapSphere(const PvPCharacterCombatController* owner,
                                             const engine::Vector3& position, float radius,
                                             engine::LayerMask wallLayerMask);
    // The damageable of an object or its nearest parent that has one.
    static DamageableRef FindDamageable(const engine::GameObject& object);
    // The live damageables of a list, for one report.
    static std::vector<IDamageable*> Targets(const std::vector<DamageableRef>& list);
};

}  // namespace Glimmets::PvP

#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "tutorial/events/TutorialEvents.h"

namespace Glimmets::PvP::Tutorial {

class TutorialCharacterCombatController;

// The tutorial's hit queries. Each list holds every damageable at most once, in first-found
// order, without the asking controller and without colliders that have none above them.
class TutorialDamageHelper {
public:
    static std::vector<ITutorialDamageable*> CreateOverlapSphereDamage(
        const TutorialCharacterCombatController* controller, float radius,
        const engine::Vector3& position, int layerMask);
    static std::vector<ITutorialDamageable*> CreateOverlapSphereDamageOneShot(
        const TutorialCharacterCombatController& controller, float radius, int layerMask);
    // A box of half-extents radius x 0.5 cast from the controller along its facing.
    static std::vector<ITutorialDamageable*> CreateBoxCastDamage(
        const TutorialCharacterCombatController& controller, float range, float radius,
        int layerMask);
    static std::vector<ITutorialDamageable*> CreateBoxCastDamageOneShot(
        const TutorialCharacterCombatController& controller, float range, float radius,
        int layerMask);
    // Whether a collider on the mask other than the controller's own lies within the sphere.
    static bool CheckSkillBreakOverlapSphere(const TutorialCharacterCombatController* controller,
                                             const engine::Vector3& position, float radius,
                                             int skillBreakerLayer);
};

}  // namespace Glimmets::PvP::Tutorial

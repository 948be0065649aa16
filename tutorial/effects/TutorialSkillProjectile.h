#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/effects/TutorialDamageHelper.h"
#include "tutorial/events/TutorialEvents.h"

namespace Glimmets::PvP::Tutorial {

// A pooled tutorial projectile of class T that its skill sets up directly (not through the
// skill's effect pool): it reports hits through OnGiveDamage and asks to go back to its pool
// through OnUsageComplete. Main thread only.
template <class T>
class TutorialSkillProjectile : public engine::Behaviour {
public:
    engine::LayerMask EnemyLayerMask;
    engine::LayerMask SkillBreakerLayerMask;
    float DamageRadius = 0;
    float Range = 0;
    engine::ListenerList<const std::vector<ITutorialDamageable*>&> OnGiveDamage;
    engine::ListenerList<T&> OnUsageComplete;
    engine::Ref<TutorialCharacterCombatController> OwnedCharacter;

    void Init(TutorialCharacterCombatController& user, float damageRadius, float range,
              engine::LayerMask enemyLayerMask, engine::LayerMask skillBreakerLayerMask) {
        OwnedCharacter = &user;
        DamageRadius = damageRadius;
        Range = range;
        EnemyLayerMask = enemyLayerMask;
        SkillBreakerLayerMask = skillBreakerLayerMask;
    }

    // The damageables within the sphere, each once, without the user.
    std::vector<ITutorialDamageable*> GetOverlapSphereDamageList(const engine::Vector3& position,
                                                                 float radius,
                                                                 engine::LayerMask mask) const {
        return TutorialDamageHelper::CreateOverlapSphereDamage(OwnedCharacter.Get(), radius,
                                                               position, mask);
    }
    // That list, raised through OnGiveDamage when it is not empty.
    void CreateOverlapSphereDamage(const engine::Vector3& position, float radius,
                                   engine::LayerMask mask) {
        const auto hits = GetOverlapSphereDamageList(position, radius, mask);
        if (!hits.empty())
            OnGiveDamage.Fire(hits);
    }
    // Whether any collider on the mask lies within the sphere, the user's included.
    bool CheckSkillBreak(const engine::Vector3& position, float radius,
                         engine::LayerMask mask) const {
        return TutorialDamageHelper::CheckSkillBreakOverlapSphere(nullptr, position, radius, mask);
    }
};

}  // namespace Glimmets::PvP::Tutorial

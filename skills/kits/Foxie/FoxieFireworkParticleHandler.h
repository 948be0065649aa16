#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tween.h"
#include "skills/effects/BlastGuard.h"

namespace Glimmets::PvP {

class IDamageable;
class PvPCharacterCombatController;

// One firework of the firework box: flies a path, armed after 0.1 s against walls and enemies
// within half its damage radius, bursts once at its end or on contact (hitting the enemies on
// the ground within its damage radius) and is done 1 s after the burst.
class FoxieFireworkParticleHandler : public engine::Behaviour {
public:
    using Report = std::vector<IDamageable*>;
    static constexpr float kArming = 0.1f;
    static constexpr float kEndDelay = 1.0f;

    engine::Ref<engine::GameObject> _explodeFx;
    std::function<void(const Report&)> OnGiveDamage;  // set while the box has it registered
    std::function<void()> OnUsageComplete;

    // The burst, hidden until the firework explodes.
    void BuildParts() {
        _explodeFx = &engine::GameObject::Create("ExplodeFx", &gameObject());
        _explodeFx->SetActive(false);
    }
    void ThrowFirework(PvPCharacterCombatController& combatController,
                       std::vector<engine::Vector3> path, float speed, float damageRadius,
                       engine::LayerMask enemyLayerMask, engine::LayerMask skillLayerMask);
    void Update() override;
    void OnDestroy() override;

private:
    void CreateDamage();
    void Explode();
    void OnAttackEnd();

    engine::Tween _throwFireworkTween;
    engine::Tween _attackEndTween;
    engine::Tween _armTween;
    bool _canHitDamage = false;
    BlastGuard _exploded;
    float _damageRadius = 0;
    engine::LayerMask _enemyLayerMask;
    engine::LayerMask _skillLayerMask;
    engine::Ref<PvPCharacterCombatController> _combatController;
};

}  // namespace Glimmets::PvP

#pragma once

#include <optional>

#include "battle/arena/MapObject.h"
#include "battle/interfaces/ICollectableGenerator.h"
#include "battle/interfaces/IDamageable.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace Glimmets::PvP {

class BreakableHealtyController;
class PvPCharacterStateMachine;

// What the arena's breakables share: taking hits through their health controller, blocking paths
// while intact, and breaking once. A broken object takes no more damage until it is enabled
// again, which restores it whole. Every field but _damageDealer is set by the map scene. Main
// thread only.
class BreakableObject : public MapObject, public IDamageable {
public:
    engine::Ref<engine::ParticleSystem> _breakParticle;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::NavMeshObstacle> _navMeshObstacle;
    engine::Ref<engine::GameObject> _model;
    engine::Ref<PvP::BreakableHealtyController> BreakableHealtyController;
    // The dealer of the latest hit (null when it named none).
    engine::Ref<PvPCharacterStateMachine> _damageDealer;

    bool IsBroken() const override { return _broken; }
    // Ignored once broken.
    void TakeDamage(float damage, PvPCharacterStateMachine* damageDealer) override;

    // Whole again: collider, model and obstacle on, listening to its health.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // What the object does when its health runs out; runs once per break.
    virtual void Break() = 0;

    void SetIntact(bool intact);
    void PlayBreakParticle();
    // Who broke the object: the breaking hit's dealer, else the latest dealer any hit named;
    // null when no hit named one.
    PvPCharacterStateMachine* Breaker() const;
    // A pick-up for the breaker, or lying here when nobody broke it; nothing without a kind.
    void DropPickUp(std::optional<CollectableType> type);

private:
    void OnHealthRanOut();

    bool _broken = false;
    engine::ListenerToken _deathToken = 0;
};

}  // namespace Glimmets::PvP

#pragma once

#include <vector>

#include "battle/arena/MapObject.h"
#include "battle/interfaces/IDamageable.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"

namespace engine {
class Collider;
class GameObject;
class NavMeshObstacle;
class ParticleSystem;
}  // namespace engine

namespace Glimmets {

// A planet-map object that breaks in ranks: every hit lowers its rank by one, whatever the
// damage, and shows that rank's model (index 0 is the broken one). Breaking switches its
// collider and obstacle off and raises OnDestroyed, once.
class PlanetBreakable : public PvP::MapObject, public PvP::IDamageable {
public:
    engine::ListenerList<> OnDestroyed;
    engine::Ref<engine::ParticleSystem> _hitParticle;
    engine::Ref<engine::ParticleSystem> _breakParticle;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::NavMeshObstacle> _navMeshObstacle;
    std::vector<engine::Ref<engine::GameObject>> _rankModels;
    int _rank = 0;
    engine::Ref<engine::GameObject> _currentModel;

    engine::GameObject& Object() { return gameObject(); }
    bool IsBroken() const override { return _rank == 0; }

    void Awake() override;
    void TakeDamage(float damage, PvP::PvPCharacterStateMachine* damageDealer) override;
    // The rank step of a hit for a developer button: no OnDestroyed, the obstacle stays.
    void TakeDamageTest();
    // Sets the rank only; the shown model changes at the next hit.
    void OverrideRank(int rank) { _rank = rank; }

private:
    // Lowers the rank and shows its model; true when this step broke the object.
    bool StepDown();
};

}  // namespace Glimmets

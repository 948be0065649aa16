/*
 * Turns hits into rank steps and swaps the models to match. Both damage methods go through
 * StepDown, but only TakeDamage raises the event and switches off the obstacle.
 */
#include "devtools/planet/PlanetBreakable.h"

#include "engine/GameObject.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace Glimmets {

void PlanetBreakable::Awake() {
    // Three models give rank 2, so the second hit breaks the object. No models give -1, and hits
    // are then ignored.
    _rank = static_cast<int>(_rankModels.size()) - 1;
    _currentModel = _rankModels.empty() ? nullptr : _rankModels.back();
}

bool PlanetBreakable::StepDown() {
    // An overridden rank may lie one above the top model: with three models, 3 steps down to index
    // 2, while 4 is refused.
    if (_rank <= 0 || _rank >= static_cast<int>(_rankModels.size()) + 1)
        return false;
    if (_currentModel)
        _currentModel->SetActive(false);
    --_rank;
    _currentModel = _rank < static_cast<int>(_rankModels.size()) ? _rankModels[_rank] : nullptr;
    if (_currentModel)
        _currentModel->SetActive(true);
    if (_rank > 0)
        return false;
    if (_collider)
        _collider->SetEnabled(false);
    if (_breakParticle)
        _breakParticle->Play();
    return true;
}

void PlanetBreakable::TakeDamage(float, PvP::PvPCharacterStateMachine*) {
    if (_rank <= 0)
        return;
    if (StepDown()) {
        OnDestroyed.Fire();
        if (_navMeshObstacle)
            _navMeshObstacle->SetEnabled(false);
    }
    if (_hitParticle)
        _hitParticle->Play();
}

void PlanetBreakable::TakeDamageTest() {
    StepDown();
    if (_hitParticle)
        _hitParticle->Play();
}

}  // namespace Glimmets

/*
 * Passes hits to the health controller and turns its OnDeath into a single Break until the object
 * is enabled again. TakeDamage notes the dealer and forwards the hit; when the health runs out,
 * OnHealthRanOut sets the broken flag and calls the subclass's Break, which draws on the helpers
 * here. The object listens from OnEnable to OnDisable.
 */
#include "battle/arena/BreakableObject.h"

#include "battle/arena/BreakableHealtyController.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/scene/PvPControllerService.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP {

void BreakableObject::TakeDamage(float damage, PvPCharacterStateMachine* damageDealer) {
    if (_broken)
        return;
    // Stored before the hit is passed on, because Break can run inside that call and ask Breaker
    // for it.
    _damageDealer = damageDealer;
    if (BreakableHealtyController)
        BreakableHealtyController->TakeDamage(damage, damageDealer);
}

void BreakableObject::OnEnable() {
    _broken = false;
    SetIntact(true);
    // A token still held means the listener is in place, so enabling twice does not add a second
    // one.
    if (BreakableHealtyController && !_deathToken)
        _deathToken = BreakableHealtyController->OnDeath.Add([this] { OnHealthRanOut(); }, this);
}

void BreakableObject::OnDisable() {
    if (BreakableHealtyController && _deathToken)
        BreakableHealtyController->OnDeath.Remove(_deathToken);
    _deathToken = 0;
}

void BreakableObject::OnHealthRanOut() {
    if (_broken)
        return;
    // Set before Break, so a hit or death raised while breaking returns at once.
    _broken = true;
    Break();
}

void BreakableObject::SetIntact(bool intact) {
    if (_collider)
        _collider->SetEnabled(intact);
    if (_model)
        _model->SetActive(intact);
    if (_navMeshObstacle)
        _navMeshObstacle->SetEnabled(intact);
}

void BreakableObject::PlayBreakParticle() {
    if (_breakParticle)
        _breakParticle->Play();
}

PvPCharacterStateMachine* BreakableObject::Breaker() const {
    if (_damageDealer)
        return _damageDealer.Get();
    // If A hits first and a hit without a dealer then breaks the object, _damageDealer is null and
    // A comes from here.
    return BreakableHealtyController ? BreakableHealtyController->LastDamageDealer.Get() : nullptr;
}

void BreakableObject::DropPickUp(std::optional<CollectableType> type) {
    auto* locator = ServiceLocator::Instance();
    auto* service = locator ? locator->Get<PvPControllerService>() : nullptr;
    auto* generator = service ? service->CollectableGenerator.Get() : nullptr;
    if (!type || !generator)
        return;
    const engine::Vector3 position = transform().position();
    if (auto* breaker = Breaker())
        generator->GenerateBuffCollectable(position, *type, *breaker);
    else
        generator->GenerateBuffCollectable(position, *type);
}

}  // namespace Glimmets::PvP

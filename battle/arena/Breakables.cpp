/*
 * Carries out the break of each kind of breakable with the BreakableObject helpers; the treasure
 * case reports its breaker through an event fetched in Awake instead of dropping a pick-up.
 */
#include "battle/arena/Breakables.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/events/BattleEvents.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP {
void PickUpBreakable::BreakInPlace() {
    SetIntact(false);
    PlayBreakParticle();
    DropPickUp(_spawnBuffType);
}

void BreakableMetalBox::Break() {
    // Moved to the box's parent first: an effect left under the box would go inactive with it
    // below.
    if (_breakParticle)
        _breakParticle->transform().SetParent(transform().parent());
    PlayBreakParticle();
    DropPickUp(_spawnBuffType);
    gameObject().SetActive(false);
}

void BreakableTreasureCase::Awake() {
    auto* locator = ServiceLocator::Instance();
    _treasureCaseBreakEvent = locator ? locator->Get<TreasureCaseBreakEvent>() : nullptr;
}

void BreakableTreasureCase::Break() {
    if (_treasureCaseBreakEvent)
        _treasureCaseBreakEvent->Fire(TreasureCaseBreakInfo{Breaker(), this});
    SetIntact(false);
    PlayBreakParticle();
    gameObject().SetActive(false);
}

}  // namespace Glimmets::PvP

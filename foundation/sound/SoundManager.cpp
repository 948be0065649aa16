/*
 * Links the audio listener to the battle events: Start looks both events up through the service
 * locator and subscribes, the handlers switch the listener off and on, and OnDestroy undoes the
 * subscriptions.
 */
#include "foundation/sound/SoundManager.h"

#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets {

void SoundManager::Start() {
    ServiceLocator* locator = ServiceLocator::Instance();
    if (!locator)
        return;
    battleStartEvent_ = locator->Get<BattleStartEvent>();
    battleFinishedEvent_ = locator->Get<BattleFinishedEvent>();
    if (battleStartEvent_)
        battleStartEvent_->Subscribe(this, &SoundManager::OnBattleStart);
    if (battleFinishedEvent_)
        battleFinishedEvent_->Subscribe(this, &SoundManager::OnBattleFinished);
}

void SoundManager::OnDestroy() {
    // Either reference is empty when Start found no locator or no such event; UnSubscribe is given
    // the same object and method as Subscribe.
    if (battleStartEvent_)
        battleStartEvent_->UnSubscribe(this, &SoundManager::OnBattleStart);
    if (battleFinishedEvent_)
        battleFinishedEvent_->UnSubscribe(this, &SoundManager::OnBattleFinished);
}

void SoundManager::OnBattleStart(bool) {
    if (AudioListener)
        AudioListener->SetEnabled(false);
}

void SoundManager::OnBattleFinished(bool) {
    if (AudioListener)
        AudioListener->SetEnabled(true);
}

}  // namespace Glimmets

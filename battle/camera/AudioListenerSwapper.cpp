/*
 * Ties one audio listener to the battle-start-received event: Start subscribes, the event's call
 * disables the listener whatever the reply says, and OnDestroy gives the subscription back through
 * the stored token.
 */
#include "battle/camera/AudioListenerSwapper.h"

#include "foundation/services/ServiceLocator.h"
#include "online/events/OnlineEvents.h"

namespace Glimmets::PvP {

void AudioListenerSwapper::Start() {
    auto* locator = ServiceLocator::Instance();
    battleStartReceivedEvent_ = locator ? locator->Get<BattleStartReceivedEvent>() : nullptr;
    if (battleStartReceivedEvent_)
        token_ = battleStartReceivedEvent_->Subscribe(
            [this](std::string reply) { CloseInitSceneAudioListener(reply); }, this);
}

void AudioListenerSwapper::OnDestroy() {
    // Null when Start found no locator or no event; there is no subscription to remove then.
    if (battleStartReceivedEvent_)
        battleStartReceivedEvent_->UnSubscribe(token_);
}

void AudioListenerSwapper::CloseInitSceneAudioListener(const std::string&) {
    if (_audioListener)
        _audioListener->SetEnabled(false);
}

}  // namespace Glimmets::PvP

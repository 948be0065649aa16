/*
 * Filters a battle-wide death event down to one character and keeps the token needed to
 * unsubscribe again.
 */
#include "skills/base/OwnerDeathWatch.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/events/BattleEvents.h"

namespace Glimmets::PvP {

void OwnerDeathWatch::Start(const engine::Object& holder, PvPCharacterStateMachine& owner,
                            std::function<void()> onDeath) {
    Stop();
    auto* event = owner.GlimmetDeadEvent.Get();
    if (!event)
        return;
    // Kept so that Stop unsubscribes from the very event that issued the token, whatever the owner
    // refers to by then.
    event_ = event;
    engine::Ref<PvPCharacterStateMachine> watched = &owner;
    token_ = event->Subscribe(
        [watched, onDeath = std::move(onDeath)](GlimmetDeathInfo info) {
            if (watched && info.DeadGlimmet.Get() == watched.Get())
                onDeath();
        },
        &holder);
}

void OwnerDeathWatch::Stop() {
    if (auto* event = event_.Get())
        event->UnSubscribe(token_);
    event_.Reset();
    token_ = 0;
}

}  // namespace Glimmets::PvP

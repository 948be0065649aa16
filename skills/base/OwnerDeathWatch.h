#pragma once

#include <functional>

#include "engine/ListenerList.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Glimmets::PvP {

class GlimmetDeadEvent;
class PvPCharacterStateMachine;

// Listens to the battle's GlimmetDeadEvent for one character's own death; the deaths of others
// are ignored. Stops listening when stopped or destroyed. Main thread only.
class OwnerDeathWatch {
public:
    OwnerDeathWatch() = default;
    OwnerDeathWatch(const OwnerDeathWatch&) = delete;
    OwnerDeathWatch& operator=(const OwnerDeathWatch&) = delete;
    ~OwnerDeathWatch() { Stop(); }

    // Watches owner for holder (whose destruction ends the listener too); any earlier watch
    // ends. Nothing when the owner has no death event.
    void Start(const engine::Object& holder, PvPCharacterStateMachine& owner,
               std::function<void()> onDeath);
    void Stop();

private:
    engine::Ref<GlimmetDeadEvent> event_;
    engine::ListenerToken token_ = 0;
};

}  // namespace Glimmets::PvP

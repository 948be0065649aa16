#pragma once

#include "engine/Ref.h"

namespace Glimmets::PvP {
class PvPCharacterStateMachine;
}

namespace Glimmets::PvP::UI {

// The spectating state of the team modes: a dead local player watches a living team-mate, and
// moves on to another when the watched one dies. Main thread.
class Spectator {
public:
    engine::Ref<PvPCharacterStateMachine> Target;  // the team-mate watched
    bool Active = false;

    // A death seen; true when a team-mate is to be picked now: the local player's own death
    // starts spectating, the watched one's death moves on.
    bool OnDeath(const PvPCharacterStateMachine* dead, bool isPlayer) {
        if (!Active && isPlayer) {
            Active = true;
            return true;
        }
        return Active && dead && dead == Target.Get();
    }
};

}  // namespace Glimmets::PvP::UI

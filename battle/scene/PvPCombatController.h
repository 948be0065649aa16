#pragma once

#include "battle/scene/PlayerRoster.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Glimmets::PvP {

class PvPPlayerStateMachine;

// The battle roster: every character by user id, the local player, the host's user id and the
// frozen flag. Read and changed on the main thread only. The battle set-up creates the
// characters and adds them here.
class PvPCombatController : public engine::Behaviour {
public:
    PlayerRoster AllPlayers;
    engine::Ref<PvPPlayerStateMachine> InstantiatedPlayer;
    int HostUserId = 0;
    bool IsBattleFrozen = false;
    // Editor flag: bots may evolve (and then never use their third skill).
    bool IsEvolveActive = false;
    // Where the skills' attack effects are made.
    engine::Ref<engine::Transform> SkillParent;
};

}  // namespace Glimmets::PvP

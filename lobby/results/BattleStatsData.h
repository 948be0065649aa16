#pragma once

#include "battle/characters/PvPCharacterStateMachine.h"
#include "engine/Ref.h"

namespace Glimmets::BattleEnd {

// What the statistics panel shows of a battle besides the battle's totals.
struct BattleStatsData {
    BattleStatsData(PvP::PvPCharacterStateMachine* playerStateMachine, int rank)
        : PlayerStateMachine(playerStateMachine), Rank(rank) {}

    engine::Ref<PvP::PvPCharacterStateMachine> PlayerStateMachine;
    int Rank;
};

}  // namespace Glimmets::BattleEnd

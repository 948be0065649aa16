#pragma once

#include <array>

#include "battle/interfaces/SkillTypes.h"

namespace Glimmets::PvP::Data {

// The local player's totals of the running battle, which the end-of-battle screen shows and
// copies into the battle log; the end screen resets them when it goes. Main thread only.
struct PlayerBattlePersistentData {
    // By skill index: basic, primary, secondary.
    static inline std::array<PvP::SkillUsageData, 3> SkillUsageData{};
    static inline int EliminatedOpponentCount = 0;
    static inline float HealAmount = 0;
    static inline float TotalRageTime = 0;

    static void Reset() {
        SkillUsageData = {};
        EliminatedOpponentCount = 0;
        HealAmount = 0;
        TotalRageTime = 0;
    }
};

}  // namespace Glimmets::PvP::Data

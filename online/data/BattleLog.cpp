/*
 * Times a battle on the steady clock, so changes to the local time do not alter its length.
 */
#include "online/data/BattleLog.h"

#include "engine/Clock.h"

namespace Glimmets::PvP::Data {

void BattleLog::Start() {
    const engine::Clock& clock = engine::CurrentClock();
    BattleStartTime = clock.LocalNow();
    BattleStartSteadyMs = clock.SteadyMilliseconds();
}

float BattleLog::GetTimePassedInBattle() const {
    const std::int64_t elapsed = engine::CurrentClock().SteadyMilliseconds() - BattleStartSteadyMs;
    // A difference of 90500 milliseconds gives 90.5 seconds.
    return static_cast<float>(elapsed) / 1000.0f;
}

}  // namespace Glimmets::PvP::Data

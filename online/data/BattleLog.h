#pragma once

#include <chrono>
#include <cstdint>

namespace Glimmets::PvP::Data {

// The record of one battle, filled by the battle and posted as the battle result.
struct BattleLog {
    std::chrono::system_clock::time_point BattleStartTime;  // local time
    std::int64_t BattleStartSteadyMs = 0;                   // the steady clock at the start
    float BattleTime = 0;                                   // seconds
    int UserRank = 0;
    int GlimmyId = 0;
    bool IsRematch = false;
    bool IsWin = false;
    int KillCount = 0;
    int Skill1Damage = 0;
    int Skill2Damage = 0;
    int Skill3Damage = 0;
    int GameMode = 0;  // a GameModeType code
    int WonRoundCount = 0;
    int CollectedStarCount = 0;
    int HealAmount = 0;
    int RageTime = 0;
    bool IsBestPlayer = false;
    bool IsDead = false;
    int DeadCount = 0;
    int HighestKillStreak = 0;

    // Stamps the start on the local and the steady clock.
    void Start();
    // Seconds since Start, on the steady clock.
    float GetTimePassedInBattle() const;
};

}  // namespace Glimmets::PvP::Data

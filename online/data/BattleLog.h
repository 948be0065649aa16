#pragma once

#include <chrono>

namespace Glimmets::PvP::Data {

// The record of one battle, filled by the battle and posted as the battle result.
struct BattleLog {
    std::chrono::system_clock::time_point BattleStartTime;  // local time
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
};

}  // namespace Glimmets::PvP::Data

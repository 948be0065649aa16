/*
 * Carries the reported outcome of one battle for one user, with two values derived from it.
 */
#pragma once

#include <array>

namespace devserver {

// The 16 values of "/v1/battle/result".
struct BattleReport {
    int roomId = 0;
    int gameMode = 0;
    int glimmyId = 0;
    int userRank = 0;
    bool isRematch = false;
    int killCount = 0;
    int deadCount = 0;
    int collectedStars = 0;
    int healAmount = 0;
    std::array<int, 3> skillDamage{};  // basic, first and second skill
    int highestKillStreak = 0;
    int wonRoundCount = 0;
    int rageTime = 0;
    int battleTime = 0;

    long long TotalDamage() const {
        // Widening the first term makes the whole sum long long: three values of 1000000000 give
        // 3000000000, too much for a 32-bit int.
        return static_cast<long long>(skillDamage[0]) + skillDamage[1] + skillDamage[2];
    }
    bool Won() const { return userRank == 1; }
};

}  // namespace devserver

#pragma once

#include <vector>

namespace devserver {

// Competition ranking: 1 plus the number of strictly higher scores, so ties share a rank.
std::vector<int> PlacementRanks(const std::vector<long long>& scores);

// 1 for the entries whose side has the single highest score, 2 for all others (ties lose).
std::vector<int> WinnerRanks(const std::vector<int>& sideOf,
                             const std::vector<long long>& sideScores);

}  // namespace devserver

/*
 * Turns scores into ranks, either as placements or as one winner against the rest.
 */
#include "devserver/battle/Ranking.h"

#include <algorithm>

namespace devserver {

std::vector<int> PlacementRanks(const std::vector<long long>& scores) {
    std::vector<int> ranks;
    // Scores 5, 3, 5, 1 give ranks 1, 3, 1, 4.
    for (long long score : scores)
        ranks.push_back(1 +
                        static_cast<int>(std::count_if(scores.begin(), scores.end(),
                                                       [&](long long s) { return s > score; })));
    return ranks;
}

std::vector<int> WinnerRanks(const std::vector<int>& sideOf,
                             const std::vector<long long>& sideScores) {
    auto best = std::max_element(sideScores.begin(), sideScores.end());
    bool single =
        best != sideScores.end() && std::count(sideScores.begin(), sideScores.end(), *best) == 1;
    // No side has index -1, so with scores 4, 4 everyone gets 2, while 4, 2 makes side 0 the
    // winner. Empty scores also give no winner.
    int winner = single ? static_cast<int>(best - sideScores.begin()) : -1;
    std::vector<int> ranks;
    for (int side : sideOf)
        ranks.push_back(side == winner ? 1 : 2);
    return ranks;
}

}  // namespace devserver

#pragma once

#include <map>
#include <string>
#include <vector>

#include "online/protocol/UserRecords.h"

namespace devserver {

struct OwnedGlimmet {
    int glimmetId = 0;
    int level = 1;
    int evolution = 1;
    int achievedFame = 0;
    std::string createdAt;
};

struct ModeStats {
    int playCount = 0;
    int firstPlaceCount = 0;
};

struct ClaimedTrophy {
    int trophyId = 0;
    std::string achievedAt;
};

// What the backend keeps about one player besides the account, the quests and the feedback.
struct PlayerProfile {
    int userId = 0;
    std::string hashId;
    std::string username;
    std::string createdAt;
    std::string lastLogin;
    int lastPlayedGameMode = 0;
    Glimmets::UserBalance balance;
    std::vector<OwnedGlimmet> glimmets;
    int selectedGlimmetId = 0;
    std::map<int, ModeStats> modeStats;  // by game-mode code
    std::map<int, int> playsPerGlimmet;  // by creature id
    int totalKill = 0;
    int highestKillStreak = 0;
    int longestWinStreak = 0;
    int currentWinStreak = 0;
    std::vector<ClaimedTrophy> trophies;
    std::string deviceToken;

    OwnedGlimmet* Owned(int glimmetId);
    const OwnedGlimmet* Owned(int glimmetId) const;
    std::vector<int> OwnedIds() const;
};

}  // namespace devserver

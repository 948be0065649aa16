#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devserver/backend/PlayerProfile.h"
#include "devserver/storage/Database.h"

namespace devserver {

// The players' profiles in the database, with what hangs off them: owned creatures, game-mode
// counts, plays per creature, claimed trophies, feedback and the battles whose result was
// recorded. The caller holds the transaction.
class ProfileTable {
public:
    explicit ProfileTable(Database& database) : database_(database) {}

    // Throws std::out_of_range for a user without a profile.
    PlayerProfile Load(int userId) const;
    // Writes the whole profile, new or changed.
    void Save(const PlayerProfile& profile);

    // Every creature any player owns and every trophy any player claimed, each id once.
    std::vector<int> OwnedGlimmetIds() const;
    std::vector<int> ClaimedTrophyIds() const;

    bool IsUsernameTaken(std::string_view username, int exceptUserId) const;
    void AddFeedback(int userId, int type, std::string_view text);
    // Notes that the user's result of the battle is recorded; false when it was already.
    bool MarkResultRecorded(int userId, int roomId);

private:
    void LoadChildren(PlayerProfile& profile) const;
    void SaveChildren(const PlayerProfile& profile);

    Database& database_;
};

}  // namespace devserver

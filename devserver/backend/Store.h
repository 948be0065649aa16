#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/backend/AccountBook.h"
#include "devserver/backend/BattleReport.h"
#include "devserver/backend/LoginThrottle.h"
#include "devserver/backend/PlayerProfile.h"
#include "devserver/backend/ProfileTable.h"
#include "devserver/backend/QuestBook.h"
#include "devserver/backend/QuestTable.h"
#include "devserver/backend/Sequences.h"
#include "devserver/content/Catalogue.h"
#include "devserver/content/Content.h"
#include "devserver/storage/Database.h"
#include "online/protocol/QuestRecords.h"
#include "online/protocol/SocketCommands.h"
#include "online/protocol/TrophyRecords.h"
#include "online/protocol/UserRecords.h"

namespace devserver {

// What a battle needs to know of a player.
struct BattleParticipant {
    std::string name;
    Glimmets::InTeamGlimmetData glimmet;  // the selected creature
};

// The backend's state: accounts, tokens, profiles, quests, trophies and recorded results, kept
// in a database (created or migrated on construction; in memory unless a file is given). Each
// change is committed when its call returns; a call that throws leaves the state as it was.
// Not thread-safe: its owner guards it. A refused request throws Refused with the status to
// answer; a failing database throws DatabaseError.
class Store {
public:
    Store(const Content& content, std::uint64_t seed, std::chrono::seconds tokenLifetime,
          Database database = Database::InMemory());

    // Accounts.
    void CheckEmail(std::string_view loginName, std::string_view email) const;
    Glimmets::UserInfoData Register(std::string loginName, std::string_view password,
                                    std::string email, WallClock::time_point now);
    Glimmets::UserInfoData Login(std::string_view loginName, std::string_view password,
                                 WallClock::time_point now);
    std::optional<int> Authenticate(std::string_view token, WallClock::time_point now) const;

    // Profile and creatures.
    Glimmets::ProfileData Profile(std::string_view hashId) const;
    int LastPlayedGameMode(int userId) const { return profiles_.Load(userId).lastPlayedGameMode; }
    void SelectGlimmet(int userId, int glimmetId);
    void UpdateUsername(int userId, const std::string& username);
    void AddFeedback(int userId, int type, std::string text);
    void SetDeviceToken(int userId, std::string token);
    std::vector<Glimmets::Glimmy> GlimmetCatalogue() const;
    void UpgradeLevel(int userId, int glimmetId);
    void UpgradeEvolution(int userId, int glimmetId);

    // Battles.
    // A room id never given before, on this database.
    int NextRoomId();
    void NoteBattleStart(int userId, int gameMode);
    BattleParticipant Participant(int userId) const;
    // Adds a battle's reward to the balances; the gain message without its rank.
    Glimmets::UserGainCommand ApplyGains(int userId, int glimmetId, const Reward& reward);
    // Counts the user's result of the battle battle.roomId, once: a second result is refused.
    std::vector<Glimmets::Quest::UserQuestProgress> RecordBattleResult(int userId,
                                                                       const BattleReport& battle,
                                                                       WallClock::time_point now);
    std::vector<Glimmets::Quest::UserQuest> Quests(int userId, WallClock::time_point now);

    // Trophies.
    std::vector<Glimmets::TrophyItemData> TrophyItems() const;
    std::vector<Glimmets::UserTrophyItemData> UserTrophies(int userId) const;
    void ClaimTrophy(int userId, int trophyId, WallClock::time_point now);

    const BackendSeed& Seed() const { return content_.seed; }
    const Catalogue& Creatures() const { return catalogue_; }

private:
    // Throws DatabaseError when players own creatures or trophies that the content lacks.
    void CheckContentCoversDatabase() const;
    // Loads the profile, lets change alter it and saves it, in one transaction.
    template <class Change>
    auto Update(int userId, Change&& change);
    Glimmets::InTeamGlimmetData OwnedRecord(const PlayerProfile& profile,
                                            const OwnedGlimmet& owned) const;
    void AddGlimmet(PlayerProfile& profile, int glimmetId, int level, WallClock::time_point now);
    void Spend(PlayerProfile& profile, int coin, int dna);
    void Grant(PlayerProfile& profile, const TrophyEntry& trophy, WallClock::time_point now);

    Database database_;
    const Content& content_;
    Catalogue catalogue_;
    std::mt19937_64 random_;
    Sequences sequences_;
    AccountBook accounts_;
    LoginThrottle loginThrottle_;
    ProfileTable profiles_;
    QuestTable quests_;
    QuestBook questBook_;
};

// The database of a data folder, "devserver.db", created with the folder when missing; a fresh
// in-memory one for the empty path. Throws DatabaseError when the file cannot be used.
Database OpenStoreDatabase(const std::filesystem::path& dataDirectory);

}  // namespace devserver

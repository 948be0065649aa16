/*
 * Holds the records for a user's session, profile, balances and play statistics, each with a
 * static Fields() that ties JSON keys to members. ProfileData is the root of the profile reply and
 * nests most of the other records, as single optional values or as lists. UserInfoData stands
 * apart from it and carries the session token with an optional User. The key spelling differs
 * between records: some start with a small letter, others with a capital.
 */
#pragma once

#include <string>
#include <vector>

#include "online/protocol/GlimmyRecords.h"
#include "online/protocol/Json.h"

namespace Glimmets {

struct User {
    int id = 0;
    std::string hashId;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("id", &User::id), Json::F("hashId", &User::hashId));
    }
};

// The login and registration reply; also the content of the stored session.
struct UserInfoData {
    // Both the login reply and the stored session use this layout, so renaming a key here also
    // affects sessions that were stored earlier.
    std::string token;
    int expiresIn = 0;
    std::string id;
    // Optional, so a session without user details differs from one whose User holds only the
    // default id 0.
    std::optional<Glimmets::User> user;

    static constexpr auto Fields() {
        return std::make_tuple(
            Json::F("token", &UserInfoData::token), Json::F("expiresIn", &UserInfoData::expiresIn),
            Json::F("id", &UserInfoData::id), Json::F("user", &UserInfoData::user));
    }
};

struct UserProfileData {
    std::string hashId;
    std::string username;
    int level = 0;
    std::string createdAt;
    std::string lastLogin;
    int registerChannel = 0;
    int lastPlayedGameMode = 0;

    static constexpr auto Fields() {
        using U = UserProfileData;
        return std::make_tuple(Json::F("hashId", &U::hashId), Json::F("username", &U::username),
                               Json::F("level", &U::level), Json::F("createdAt", &U::createdAt),
                               Json::F("lastLogin", &U::lastLogin),
                               Json::F("registerChannel", &U::registerChannel),
                               Json::F("lastPlayedGameMode", &U::lastPlayedGameMode));
    }
};

// The keys here start with a capital letter, unlike those of UserProfileData. Keep the strings as
// they are even if the members are renamed.
struct UserBalance {
    int UserId = 0;
    int CurrentFame = 0;
    int MaximumFame = 0;
    int Dna = 0;
    int Coin = 0;
    int Gem = 0;

    static constexpr auto Fields() {
        using B = UserBalance;
        return std::make_tuple(Json::F("UserId", &B::UserId),
                               Json::F("CurrentFame", &B::CurrentFame),
                               Json::F("MaximumFame", &B::MaximumFame), Json::F("Dna", &B::Dna),
                               Json::F("Coin", &B::Coin), Json::F("Gem", &B::Gem));
    }
};

// Has the same three keys as UserQuestSessionType but stays a type of its own, so the two lists in
// ProfileData cannot be mixed up.
struct UserGameMode {
    int Id = 0;
    std::string Code;
    bool IsRegister = false;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("Id", &UserGameMode::Id),
                               Json::F("Code", &UserGameMode::Code),
                               Json::F("IsRegister", &UserGameMode::IsRegister));
    }
};

struct UserQuestSessionType {
    int Id = 0;
    std::string Code;
    bool IsRegister = false;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("Id", &UserQuestSessionType::Id),
                               Json::F("Code", &UserQuestSessionType::Code),
                               Json::F("IsRegister", &UserQuestSessionType::IsRegister));
    }
};

struct GameModeStat {
    // This key is spelled with a small "m", unlike "LastPlayedGameMode" further down.
    int Gamemode = 0;
    int PlayCount = 0;
    int FirstPlaceCount = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("Gamemode", &GameModeStat::Gamemode),
                               Json::F("PlayCount", &GameModeStat::PlayCount),
                               Json::F("FirstPlaceCount", &GameModeStat::FirstPlaceCount));
    }
};

// The profile reply.
struct ProfileData {
    // Empty means that there is no profile, which a UserProfileData full of zeros and empty texts
    // could not express.
    std::optional<UserProfileData> user;
    int expBase = 0;
    int expNext = 0;
    std::vector<InTeamGlimmetData> userGlimmets;
    // Optional for the same reason: a missing balance is not the same as a balance of zero.
    std::optional<UserBalance> userBalance;
    std::vector<UserGameMode> userGameModes;
    std::vector<UserQuestSessionType> userQuestSessionTypes;
    int mostPlayedGlimmyId = 0;
    std::vector<GameModeStat> gameModeStats;
    int totalKill = 0;
    int highestKillStreak = 0;
    int longestWinStreak = 0;

    static constexpr auto Fields() {
        using P = ProfileData;
        // The nested records bring their own Fields() tables, so a new key in UserBalance, for
        // example, needs no change here. A new member of ProfileData itself does need an entry, or
        // it stays out of the JSON mapping.
        return std::make_tuple(
            Json::F("user", &P::user), Json::F("expBase", &P::expBase),
            Json::F("expNext", &P::expNext), Json::F("userGlimmets", &P::userGlimmets),
            Json::F("userBalance", &P::userBalance), Json::F("userGameModes", &P::userGameModes),
            Json::F("userQuestSessionTypes", &P::userQuestSessionTypes),
            Json::F("mostPlayedGlimmyId", &P::mostPlayedGlimmyId),
            Json::F("gameModeStats", &P::gameModeStats), Json::F("totalKill", &P::totalKill),
            Json::F("highestKillStreak", &P::highestKillStreak),
            Json::F("longestWinStreak", &P::longestWinStreak));
    }
};

// A record of its own for this single value, under a key with a capital "L"; in UserProfileData
// the key is "lastPlayedGameMode".
struct LastPlayedGameModeData {
    int LastPlayedGameMode = 0;

    static constexpr auto Fields() {
        return std::make_tuple(
            Json::F("LastPlayedGameMode", &LastPlayedGameModeData::LastPlayedGameMode));
    }
};

}  // namespace Glimmets

/*
 * Plain records for creatures and their stats as they travel in JSON. Each record pairs
 * default-initialised members with a static Fields() tuple that Json::Read and Json::Write walk,
 * so a member without an entry there is neither read nor written. An owned creature holds an
 * optional catalogue creature, which in turn holds optional level data and a list of evolution
 * levels. The per-skill stats sit in one base, and the records derived from it append its tuple to
 * their own.
 */
#pragma once

#include <string>
#include <vector>

#include "online/protocol/Json.h"

namespace Glimmets {

// The per-skill stats shared by a level's data and the older creature record.
struct SkillLevelStats {
    // Each stat is three flat members rather than an array because the JSON keys are flat too. The
    // int stats accept 12 or 12.0 but refuse 12.5 with a ParseError; the float stats take either.
    int skill1Atk = 0, skill2Atk = 0, skill3Atk = 0;
    float skill1Dst = 0, skill2Dst = 0, skill3Dst = 0;
    float skill1Rds = 0, skill2Rds = 0, skill3Rds = 0;
    float skill1Cd = 0, skill2Cd = 0, skill3Cd = 0;
    int skill1Prjctl = 0, skill2Prjctl = 0, skill3Prjctl = 0;
    int skill1PrjctlPa = 0, skill2PrjctlPa = 0, skill3PrjctlPa = 0;
    int skill1PrjctlSpd = 0, skill2PrjctlSpd = 0, skill3PrjctlSpd = 0;
    float skill1AttSpr = 0, skill2AttSpr = 0, skill3AttSpr = 0;

    // A derived record's own Fields() hides this one, so it has to append this tuple itself. The
    // pointers to base members work on the derived object unchanged.
    static constexpr auto Fields() {
        using S = SkillLevelStats;
        return std::make_tuple(
            Json::F("skill1Atk", &S::skill1Atk), Json::F("skill2Atk", &S::skill2Atk),
            Json::F("skill3Atk", &S::skill3Atk), Json::F("skill1Dst", &S::skill1Dst),
            Json::F("skill2Dst", &S::skill2Dst), Json::F("skill3Dst", &S::skill3Dst),
            Json::F("skill1Rds", &S::skill1Rds), Json::F("skill2Rds", &S::skill2Rds),
            Json::F("skill3Rds", &S::skill3Rds), Json::F("skill1Cd", &S::skill1Cd),
            Json::F("skill2Cd", &S::skill2Cd), Json::F("skill3Cd", &S::skill3Cd),
            Json::F("skill1Prjctl", &S::skill1Prjctl), Json::F("skill2Prjctl", &S::skill2Prjctl),
            Json::F("skill3Prjctl", &S::skill3Prjctl),
            Json::F("skill1PrjctlPa", &S::skill1PrjctlPa),
            Json::F("skill2PrjctlPa", &S::skill2PrjctlPa),
            Json::F("skill3PrjctlPa", &S::skill3PrjctlPa),
            Json::F("skill1PrjctlSpd", &S::skill1PrjctlSpd),
            Json::F("skill2PrjctlSpd", &S::skill2PrjctlSpd),
            Json::F("skill3PrjctlSpd", &S::skill3PrjctlSpd),
            Json::F("skill1AttSpr", &S::skill1AttSpr), Json::F("skill2AttSpr", &S::skill2AttSpr),
            Json::F("skill3AttSpr", &S::skill3AttSpr));
    }
};

// The stats of a creature at one level.
struct LevelData : SkillLevelStats {
    int level = 0;
    int expBase = 0;
    int expNext = 0;
    int hp = 0;
    int speed = 0;
    int healPerSec = 0;
    int energyCapacity = 0;
    int requiredDna = 0;
    int requiredCoin = 0;
    int nextLevelRequiredDna = 0;
    int nextLevelRequiredCoin = 0;

    // The mean of the three attack values in integer arithmetic.
    float GetAttackPowerAverage() const {
        // The division drops the remainder before the cast: attacks of 10, 10 and 12 sum to 32 and
        // give 10.0, not 10.67.
        return static_cast<float>((skill1Atk + skill2Atk + skill3Atk) / 3);
    }

    static constexpr auto Fields() {
        using L = LevelData;
        // Without the base tuple at the end, the skill stats would silently keep their defaults on
        // reading and be absent on writing. The order here is also the written order, level first
        // and the skill stats last.
        return std::tuple_cat(
            std::make_tuple(Json::F("level", &L::level), Json::F("expBase", &L::expBase),
                            Json::F("expNext", &L::expNext), Json::F("hp", &L::hp),
                            Json::F("speed", &L::speed), Json::F("healPerSec", &L::healPerSec),
                            Json::F("energyCapacity", &L::energyCapacity),
                            Json::F("requiredDna", &L::requiredDna),
                            Json::F("requiredCoin", &L::requiredCoin),
                            Json::F("nextLevelRequiredDna", &L::nextLevelRequiredDna),
                            Json::F("nextLevelRequiredCoin", &L::nextLevelRequiredCoin)),
            SkillLevelStats::Fields());
    }
};

// An entry of the evolution lists in Glimmy and InTeamGlimmetData. A null element in such a list
// still adds an entry, with its members at their defaults.
struct EvolutionLevel {
    int id = 0;
    int glimmyId = 0;
    int evolutionLevel = 0;
    bool isRegister = false;
    int requiredDna = 0;
    int requiredCoin = 0;
    // The key is spelled exactly like the member. Matching ignores case but not letters, so
    // LevelData's "nextLevelRequiredDna" would not fill this one.
    int nexLevelrequiredDna = 0;
    int nexLevelrequiredCoin = 0;

    static constexpr auto Fields() {
        using E = EvolutionLevel;
        return std::make_tuple(
            Json::F("id", &E::id), Json::F("glimmyId", &E::glimmyId),
            Json::F("evolutionLevel", &E::evolutionLevel), Json::F("isRegister", &E::isRegister),
            Json::F("requiredDna", &E::requiredDna), Json::F("requiredCoin", &E::requiredCoin),
            Json::F("nexLevelrequiredDna", &E::nexLevelrequiredDna),
            Json::F("nexLevelrequiredCoin", &E::nexLevelrequiredCoin));
    }
};

// One catalogue creature.
struct Glimmy {
    int id = 0;
    std::string name;
    std::string assetCode;
    // Reading replaces the whole list and null empties it, while a missing key leaves the list as
    // it was.
    std::vector<EvolutionLevel> evolutionLevels;
    // None when the key is missing or null. An empty object gives a LevelData full of zeros, so a
    // value here does not prove that stats were sent.
    std::optional<LevelData> levelData;
    std::optional<LevelData> nextLevelData;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("id", &Glimmy::id), Json::F("name", &Glimmy::name),
                               Json::F("assetCode", &Glimmy::assetCode),
                               Json::F("evolutionLevels", &Glimmy::evolutionLevels),
                               Json::F("levelData", &Glimmy::levelData),
                               Json::F("nextLevelData", &Glimmy::nextLevelData));
    }
};

// One owned creature; also the creature of a battle participant.
struct InTeamGlimmetData {
    // The keys of this record start with a capital. Reading also accepts "userId" through the
    // case-insensitive match, but writing emits "UserId".
    int UserId = 0;
    // Kept as the received text; reading checks only that it is a string or null, not that it is a
    // date.
    std::string CreatedAt;
    // The member has the same name as its type, so the type is written with its namespace to keep
    // the two apart inside the class.
    std::optional<Glimmets::Glimmy> Glimmy;
    int Experience = 0;
    // An int, so the JSON must hold a number such as 1, and true would be refused. The bool
    // members below are the reverse: they refuse 0 and 1.
    int IsSelected = 0;
    int CurrentEvolutionLevel = 0;
    std::vector<EvolutionLevel> EvolutionLevels;
    int CurrentEnergy = 0;
    bool IsMaxGlimmyLevel = false;
    bool IsMaxEvolutionLevel = false;
    int AchievedFame = 0;

    static constexpr auto Fields() {
        using I = InTeamGlimmetData;
        return std::make_tuple(Json::F("UserId", &I::UserId), Json::F("CreatedAt", &I::CreatedAt),
                               Json::F("Glimmy", &I::Glimmy), Json::F("Experience", &I::Experience),
                               Json::F("IsSelected", &I::IsSelected),
                               Json::F("CurrentEvolutionLevel", &I::CurrentEvolutionLevel),
                               Json::F("EvolutionLevels", &I::EvolutionLevels),
                               Json::F("CurrentEnergy", &I::CurrentEnergy),
                               Json::F("IsMaxGlimmyLevel", &I::IsMaxGlimmyLevel),
                               Json::F("IsMaxEvolutionLevel", &I::IsMaxEvolutionLevel),
                               Json::F("AchievedFame", &I::AchievedFame));
    }
};

// An older form of an owned creature, declared and never filled.
struct GlimmyNFT : SkillLevelStats {
    int id = 0;
    std::optional<Glimmets::Glimmy> glimmy;
    // The level values lie directly in this record instead of in a nested LevelData, so "level",
    // "hp" and the skill stats share one JSON object with "id".
    int experience = 0, level = 0, evolution = 0, expBase = 0, expNext = 0, hp = 0, speed = 0,
        healPerSec = 0;

    static constexpr auto Fields() {
        using N = GlimmyNFT;
        return std::tuple_cat(
            std::make_tuple(Json::F("id", &N::id), Json::F("glimmy", &N::glimmy),
                            Json::F("experience", &N::experience), Json::F("level", &N::level),
                            Json::F("evolution", &N::evolution), Json::F("expBase", &N::expBase),
                            Json::F("expNext", &N::expNext), Json::F("hp", &N::hp),
                            Json::F("speed", &N::speed), Json::F("healPerSec", &N::healPerSec)),
            SkillLevelStats::Fields());
    }
};

// Pairs an older creature record with a status number. The two are read independently, so status
// can be set while nft is none.
struct GlimmyData {
    std::optional<GlimmyNFT> nft;
    int status = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("nft", &GlimmyData::nft),
                               Json::F("status", &GlimmyData::status));
    }
};

}  // namespace Glimmets

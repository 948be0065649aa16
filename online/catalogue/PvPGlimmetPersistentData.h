/*
 * Describes a creature as data read from JSON: its movement numbers, its interface sprites and its
 * skill slots. The persistent record nests the interface and skill records, so their Fields()
 * lists together describe the whole tree. Members start at zero, empty or the first enum entry, so
 * a default-made record has defined values.
 */
#pragma once

#include <string>
#include <vector>

#include "online/protocol/Json.h"

namespace Glimmets {

// The numbers are written out, so adding an entry at the end leaves the existing codes as they
// are.
enum class GlimmetType { Controller = 0, Attacker = 1, Tank = 2, Speedster = 3 };
enum class SkillRangeType { None = 0, Short = 1, Normal = 2, Long = 3, VeryLong = 4 };
// There is no None entry here: a default-made skill starts at VerySlow, while its range starts at
// None.
enum class SkillCooldownType { VerySlow = 0, Slow = 1, Normal = 2, Fast = 3, VeryFast = 4 };

// A creature's interface data; the sprites are sprite names.
struct PvPGlimmetUIData {
    Glimmets::GlimmetType GlimmetType = Glimmets::GlimmetType::Controller;
    std::string SelectionSprite;
    std::string ProfileSprite;
    std::string DeadProfileSprite;
    std::string TargetModeIndicatorSprite;
    std::string Description;

    static constexpr auto Fields() {
        using U = PvPGlimmetUIData;
        // The strings are the keys of the JSON data, so a renamed member keeps its old string
        // unless the data changes with it.
        return std::make_tuple(Json::F("GlimmetType", &U::GlimmetType),
                               Json::F("SelectionSprite", &U::SelectionSprite),
                               Json::F("ProfileSprite", &U::ProfileSprite),
                               Json::F("DeadProfileSprite", &U::DeadProfileSprite),
                               Json::F("TargetModeIndicatorSprite", &U::TargetModeIndicatorSprite),
                               Json::F("Description", &U::Description));
    }
};

// The interface data of one skill slot.
struct PvPGlimmetSkillData {
    SkillRangeType RangeType = SkillRangeType::None;
    SkillCooldownType CooldownType = SkillCooldownType::VerySlow;
    std::string Name;
    std::string Explanation;
    std::string SkillSprite;          // while ready
    std::string DisabledSkillSprite;  // during the cooldown

    static constexpr auto Fields() {
        using S = PvPGlimmetSkillData;
        return std::make_tuple(Json::F("RangeType", &S::RangeType),
                               Json::F("CooldownType", &S::CooldownType), Json::F("Name", &S::Name),
                               Json::F("Explanation", &S::Explanation),
                               Json::F("SkillSprite", &S::SkillSprite),
                               Json::F("DisabledSkillSprite", &S::DisabledSkillSprite));
    }
};

// A creature's editor data, joined to the backend's records by AssetCode. Each battle character
// works on its own copy.
struct PvPGlimmetPersistentData {
    int GlimmetId = 0;
    // GlimmetDataService takes the first match on this code, so a second creature with the same
    // code stays hidden behind the first.
    std::string AssetCode;
    std::string GlimmetName;
    float MovementSpeed = 0;    // units per second
    float RotationDamping = 0;  // turn factor per second
    float HitboxRadius = 0;
    PvPGlimmetUIData UIData;
    // The length comes from the data, so check it before indexing a slot.
    std::vector<PvPGlimmetSkillData> SkillData;  // one per skill slot
    float HealingAmount = 0;

    static constexpr auto Fields() {
        using P = PvPGlimmetPersistentData;
        return std::make_tuple(
            Json::F("GlimmetId", &P::GlimmetId), Json::F("AssetCode", &P::AssetCode),
            Json::F("GlimmetName", &P::GlimmetName), Json::F("MovementSpeed", &P::MovementSpeed),
            Json::F("RotationDamping", &P::RotationDamping),
            Json::F("HitboxRadius", &P::HitboxRadius), Json::F("UIData", &P::UIData),
            Json::F("SkillData", &P::SkillData), Json::F("HealingAmount", &P::HealingAmount));
    }
};

}  // namespace Glimmets

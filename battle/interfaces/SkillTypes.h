#pragma once

#include <tuple>

#include "online/protocol/Json.h"

namespace Glimmets::PvP {

// A skill's slot in its creature's kit: the index of the skill array and of the skill datagram.
enum class SkillType { Basic = 0, Primary = 1, Secondary = 2 };

// Which colour variant of effects a character's skills and death show.
enum class SkillTeam { ally = 0, enemy = 1 };

// The kinds of lasting effect a hit can leave.
enum class ContinuousDamageTypes { None = 0, Normal = 1, Burn = 2, Poison = 3, Stun = 4, Slow = 5 };

// A skill's editor-set lasting effect: TotalDamageCount is the number of ticks (or a stun's
// seconds); a tick deals the hit's damage divided by CurrentTotalDamageDivider, rounded up.
struct ContinuousDamageInfo {
    int TotalDamageCount = 0;
    int CurrentTotalDamageDivider = 1;
    ContinuousDamageTypes ContinuousDamageType = ContinuousDamageTypes::None;

    static constexpr auto Fields() {
        using C = ContinuousDamageInfo;
        return std::make_tuple(Json::F("TotalDamageCount", &C::TotalDamageCount),
                               Json::F("CurrentTotalDamageDivider", &C::CurrentTotalDamageDivider),
                               Json::F("ContinuousDamageType", &C::ContinuousDamageType));
    }
};

// One skill's statistics in the current battle.
struct SkillUsageData {
    int UsageCount = 0;
    int HitCount = 0;
    float DamageGiven = 0;

    void Clear() {
        UsageCount = 0;
        HitCount = 0;
        DamageGiven = 0;
    }
};

}  // namespace Glimmets::PvP

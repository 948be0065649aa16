/*
 * Reads skill usage, kills, asset code and picture through a battle character's controllers, and
 * turns float damage into whole numbers. The records SkillUsage copies out can go straight to
 * TotalDamage, which adds them up through Truncated.
 */
#include "lobby/results/CharacterFigures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/interfaces/Skill.h"

namespace Glimmets::BattleEnd {

std::array<PvP::SkillUsageData, 3> SkillUsage(const PvP::PvPCharacterStateMachine& character) {
    // Starts with default records, so a missing skill leaves its own place at the default and
    // doesn't shift the others.
    std::array<PvP::SkillUsageData, 3> usage{};
    if (const auto* glimmet = character.GlimmetController.Get())
        for (std::size_t i = 0; i < usage.size(); ++i)
            if (const PvP::Skill* skill = glimmet->Skills[i].Get())
                usage[i] = skill->SkillUsageData;
    return usage;
}

int TotalDamage(const std::array<PvP::SkillUsageData, 3>& usage) {
    // Damage of 10.9 and 10.9 adds up to 20, not 21.
    int total = 0;
    for (const auto& skill : usage)
        total += Truncated(skill.DamageGiven);
    return total;
}

int KillCount(const PvP::PvPCharacterStateMachine& character) {
    const auto* combat = character.CombatController.Get();
    return combat ? combat->KillCount : 0;
}

std::string AssetCode(const PvP::PvPCharacterStateMachine& character) {
    const auto* glimmet = character.GlimmetController.Get();
    return glimmet ? glimmet->PersistentData.AssetCode : std::string();
}

std::string ProfileSprite(const PvP::PvPCharacterStateMachine& character) {
    const auto* glimmet = character.GlimmetController.Get();
    return glimmet ? glimmet->PersistentData.UIData.ProfileSprite : std::string();
}

int Truncated(float value) {
    // Must come before the clamp, which would let NaN through to a cast with no defined result.
    if (!std::isfinite(value))
        return 0;
    // A double holds the largest int exactly, while a float would round it up out of range. 3e9
    // gives 2147483647, and the lower end is -2147483647.
    constexpr double kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(static_cast<double>(value)), -kMax, kMax));
}

}  // namespace Glimmets::BattleEnd

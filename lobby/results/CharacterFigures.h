#pragma once

#include <array>
#include <string>

#include "battle/interfaces/SkillTypes.h"

namespace Glimmets::PvP {
class PvPCharacterStateMachine;
}

namespace Glimmets::BattleEnd {

// What the end screens read of a battle character; a missing part reads as zero or empty.

// The usage of the current form's basic, primary and secondary skill.
std::array<PvP::SkillUsageData, 3> SkillUsage(const PvP::PvPCharacterStateMachine& character);
// The damage of the three skills, each truncated toward zero before adding.
int TotalDamage(const std::array<PvP::SkillUsageData, 3>& usage);
int KillCount(const PvP::PvPCharacterStateMachine& character);
std::string AssetCode(const PvP::PvPCharacterStateMachine& character);
std::string ProfileSprite(const PvP::PvPCharacterStateMachine& character);
// A float figure as the battle log keeps it: truncated toward zero, 0 when not finite.
int Truncated(float value);

}  // namespace Glimmets::BattleEnd

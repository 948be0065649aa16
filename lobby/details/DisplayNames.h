#pragma once

#include <string>

#include "online/catalogue/PvPGlimmetPersistentData.h"

namespace Glimmets {

// The shown names of the creature data's display enumerations ("Attacker", "Long", "Fast").
std::string DisplayName(GlimmetType type);
std::string DisplayName(SkillRangeType type);
std::string DisplayName(SkillCooldownType type);

}  // namespace Glimmets

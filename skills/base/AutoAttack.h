#pragma once

#include "skills/base/SkillBase.h"

namespace Glimmets::PvP {

// The declared type of the auto-attack button's skill; no behaviour of its own.
class AutoAttack : public SkillBase {};

}  // namespace Glimmets::PvP

#pragma once

#include "skills/base/SkillBase.h"

namespace Glimmets::PvP {

// A skill whose echoed use plays nothing; no creature carries it.
class ProjectileSingleTargetDamageSkill : public SkillBase {};

}  // namespace Glimmets::PvP

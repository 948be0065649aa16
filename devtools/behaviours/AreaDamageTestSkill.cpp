/*
 * Passes PlayingUse() straight to SkillUseCompleted when a use plays, and logs a line in AfterUse.
 */
#include "devtools/behaviours/AreaDamageTestSkill.h"

#include "engine/Log.h"

namespace Glimmets::PvP {

void AreaDamageTestSkill::AfterUse() {
    engine::Log::Info("test skill used");
}

void AreaDamageTestSkill::PlayUse(const engine::Vector3& /*targetPos*/) {
    SkillUseCompleted(PlayingUse());
}

}  // namespace Glimmets::PvP

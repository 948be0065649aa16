#pragma once

#include "skills/base/SkillBase.h"

namespace Glimmets::PvP {

// A self-centred area skill (a developer test skill; no creature uses it). Its uses carry the
// owner's forward direction, or the stick vector, in place of a target point.
class AreaDamageSkill : public SkillBase {
public:
    // Every enemy, then every breakable, within Range of the owner, each reported once.
    void CreateDamage();

protected:
    void OnUse() override;
    void OnUse(const engine::Vector2& dragVec) override;
    void OnUse(engine::Transform& target) override;
};

}  // namespace Glimmets::PvP

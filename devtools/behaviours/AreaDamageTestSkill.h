#pragma once

#include "skills/base/AreaDamageSkill.h"

namespace Glimmets::PvP {

// The area skill for trying the use cycle: an automatic use logs "test skill used", and an echoed
// use launches nothing.
class AreaDamageTestSkill : public AreaDamageSkill {
protected:
    void AfterUse() override;
    // Nothing is launched, so the use ends as it plays: no clip end would ever end it, and in
    // "TestScene" no fail-safe does.
    void PlayUse(const engine::Vector3& targetPos) override;
};

}  // namespace Glimmets::PvP

#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// One blast around the owner with radius Range; the echoed target only turns the owner.
class ZovezoDuveGroundSlam : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    void OnClipEnd(engine::ClipState& clip, int use) override;

private:
    void Slam();
};

}  // namespace Glimmets::PvP

#pragma once

#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// A use that launches one effect from shoot point 0 straight ahead over Range at the clip's
// launch time, turned as F says; the echoed target only turns the owner. Ends runs the end
// steps of the clip in their order.
template <Facing F, EndStep... Ends>
class AheadShotSkill : public ProjectileSkill {
protected:
    void PlayUse(const engine::Vector3&) override {
        PlaySkillClip([this] { LaunchAhead(0, F); });
    }
    void OnClipEnd(engine::ClipState& clip, int use) override { EndClip({Ends...}, clip, use); }
};

}  // namespace Glimmets::PvP

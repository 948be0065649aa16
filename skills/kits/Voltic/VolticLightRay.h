#pragma once

#include "engine/tween/Tween.h"
#include "skills/base/ProjectileSkill.h"

namespace Glimmets::PvP {

// One ray from shoot point 0 along the owner's facing over Range; the use ends 0.1 s (unscaled)
// after the clip, which then lets go of the action layer.
class VolticLightRay : public ProjectileSkill {
public:
    static constexpr float kEndDelay = 0.1f;

    void OnDestroy() override;

protected:
    void PlayUse(const engine::Vector3& targetPos) override;
    void OnClipEnd(engine::ClipState& clip, int use) override;

private:
    engine::Tween _endTween;
};

}  // namespace Glimmets::PvP

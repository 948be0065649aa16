#pragma once

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "tutorial/effects/TutorialSkillProjectile.h"

namespace Glimmets::PvP::Tutorial {

// DovaDari's bolt: flies level to its end point and explodes there, at the first wall or at the
// first enemies it touches (all of those hit once); it asks to go back to its pool 1 s after.
class TutorialDovadariBasicAttackParticle
    : public TutorialSkillProjectile<TutorialDovadariBasicAttackParticle> {
public:
    static constexpr float kExplosionSeconds = 1.0f;

    engine::Ref<engine::GameObject> MoveParticle;     // the flight look
    engine::Ref<engine::GameObject> ExplodeParticle;  // the explosion look

    void ThrowParticle(const engine::Vector3& targetPoint, float speed);
    // The flight's end, once per throw: the explosion, then the release.
    void OnAttackEnd();
    void Update() override;

private:
    static void Show(const engine::Ref<engine::GameObject>& look, bool shown);

    bool _canHit = false;
    engine::Tween _throwTween;
};

}  // namespace Glimmets::PvP::Tutorial

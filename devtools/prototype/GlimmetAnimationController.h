#pragma once

#include <functional>
#include <string>

#include "devtools/prototype/AnimationController.h"

namespace Glimmets {

// The creature variant: skill and auto-attack clips on an upper-body layer, with the hit and
// the end called back at their normalised times.
class GlimmetAnimationController : public AnimationController {
public:
    static constexpr int kAttackLayer = 1;

    float _damageDelay = 0.5f;
    float _autoAttackDamageDelay = 0.5f;
    std::string _avatarMask;
    engine::AnimationClip _skill;
    engine::AnimationClip _autoAttack;
    engine::AnimationClip _takeDamage;
    engine::AnimationClip _die;

    void Awake() override;
    void UseSkill(std::function<void()> damageCallback, std::function<void()> endCallback);
    void AutoAttack(std::function<void()> damageCallback, std::function<void()> endCallback);
    void TakeDamage();
    void Die();

private:
    void PlayAttack(const engine::AnimationClip& clip, float damageAt,
                    std::function<void()> damageCallback, std::function<void()> endCallback);
};

}  // namespace Glimmets

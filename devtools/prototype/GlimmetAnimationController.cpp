/*
 * Adds attacks, hit reactions and death to the base animation. Skill and auto attack share
 * PlayAttack, which raises the attack layer's weight, plays the clip and hangs the callbacks on
 * its state as timed events. Awake has to run first, so that the layer has its mask before an
 * attack plays.
 */
#include "devtools/prototype/GlimmetAnimationController.h"

#include "engine/animation/AnimationLayer.h"
#include "engine/animation/AnimationPlayer.h"

namespace Glimmets {

void GlimmetAnimationController::Awake() {
    // The base step builds the movement mixer and starts idling, and it must run even when there
    // is no mask to set.
    AnimationController::Awake();
    if (!_animation || _avatarMask.empty())
        return;
    if (!_animation->HasMask(_avatarMask))
        _animation->AddMask(_avatarMask);
    if (auto* layer = _animation->GetLayer(kAttackLayer))
        layer->SetMask(_avatarMask);
}

void GlimmetAnimationController::PlayAttack(const engine::AnimationClip& clip, float damageAt,
                                            std::function<void()> damageCallback,
                                            std::function<void()> endCallback) {
    // Without a player, a clip name or the layer the attack is dropped, and neither callback will
    // run.
    auto* layer = Ensure(clip) ? _animation->GetLayer(kAttackLayer) : nullptr;
    if (!layer)
        return;
    layer->SetWeight(1);
    auto state = layer->Play(clip.name, std::nullopt, 0);
    if (!state)
        return;
    // damageAt is a fraction of the clip, not seconds: 0.5 on a clip of 1.2 seconds hits after
    // 0.6.
    state.AddEvent(*this, damageAt, [damageCallback = std::move(damageCallback)] {
        if (damageCallback)
            damageCallback();
    });
    state.AddEvent(*this, 1, [endCallback = std::move(endCallback)] {
        if (endCallback)
            endCallback();
    });
    engine::Ref<engine::AnimationPlayer> player = _animation;
    // Takes the layer's weight back to 0 at the end of the clip, so the attack pose stops covering
    // the movement beneath. It is a separate event, so it does not depend on an end callback being
    // given.
    state.AddEvent(*this, 1, [player] {
        if (player)
            if (auto* attack = player->GetLayer(kAttackLayer))
                attack->SetWeight(0);
    });
}

void GlimmetAnimationController::UseSkill(std::function<void()> damageCallback,
                                          std::function<void()> endCallback) {
    PlayAttack(_skill, _damageDelay, std::move(damageCallback), std::move(endCallback));
}

void GlimmetAnimationController::AutoAttack(std::function<void()> damageCallback,
                                            std::function<void()> endCallback) {
    PlayAttack(_autoAttack, _autoAttackDamageDelay, std::move(damageCallback),
               std::move(endCallback));
}

void GlimmetAnimationController::TakeDamage() {
    // Hit and death clips are played through the player itself, leaving the attack layer's weight
    // alone, and report no end.
    if (Ensure(_takeDamage))
        _animation->Play(_takeDamage.name, std::nullopt, 0);
}

void GlimmetAnimationController::Die() {
    if (Ensure(_die))
        _animation->Play(_die.name);
}

}  // namespace Glimmets

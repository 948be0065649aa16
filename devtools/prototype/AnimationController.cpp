/*
 * Adds clips to the player as they are needed and cross-fades between idling and the walk/run
 * mixer. Awake has to run before any movement, because it builds the mixer and sets the flag that
 * the movement methods test.
 */
#include "devtools/prototype/AnimationController.h"

#include "engine/animation/AnimationLayer.h"
#include "engine/animation/AnimationPlayer.h"

namespace Glimmets {

bool AnimationController::Ensure(const engine::AnimationClip& clip) const {
    if (!_animation || clip.name.empty())
        return false;
    if (!_animation->HasClip(clip.name))
        _animation->AddClip(clip);
    return true;
}

void AnimationController::Awake() {
    // Both clips must be in the player before the mixer is created from their names.
    if (Ensure(_walk) && Ensure(_run))
        if (auto* base = _animation->GetLayer(0))
            _movementMixer =
                static_cast<bool>(base->CreateMixer(kMovementMixer, _walk.name, _run.name));
    Idle();
}

void AnimationController::Idle() {
    if (Ensure(_idle))
        _animation->CrossFade(_idle.name, kFadeSeconds);
}

void AnimationController::StartMove() {
    // The flag is set only after Ensure has found a player, so it also stands in for a null check
    // of _animation here.
    if (_movementMixer)
        _animation->CrossFade(kMovementMixer, kFadeSeconds);
}

void AnimationController::Move(float speed) {
    if (!_movementMixer)
        return;
    if (auto state = _animation->GetState(kMovementMixer))
        state.SetParameter(speed);
}

bool AnimationController::IsMoving() const {
    return _movementMixer && _animation->IsPlaying(kMovementMixer);
}

bool AnimationController::IsIdle() const {
    return _animation && !_idle.name.empty() && _animation->IsPlaying(_idle.name);
}

}  // namespace Glimmets

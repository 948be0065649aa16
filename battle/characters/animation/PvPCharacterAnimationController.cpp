/*
 * Turns idle and movement requests into cross-fades on one model's base layer. Awake has to run
 * first: it fetches the layers and builds the mixer that StartMove fades in and Move then blends.
 * The requests check for their layer or mixer and otherwise do nothing, so a model that lacks
 * clips can still be driven.
 */
#include "battle/characters/animation/PvPCharacterAnimationController.h"

namespace Glimmets::PvP {

void PvPCharacterAnimationController::Awake() {
    if (!AnimationPlayer)
        return;
    BaseLayer = AnimationPlayer->GetLayer(0);
    ActionLayer = AnimationPlayer->GetLayer(1);
    if (ActionLayer) {
        ActionLayer->SetMask(_actionLayerMask);
        // Weight 0 keeps the action layer from covering the base pose until something raises it.
        ActionLayer->SetWeight(0);
    }
    if (BaseLayer && !_walk.empty() && !_run.empty() && AnimationPlayer->HasClip(_walk) &&
        AnimationPlayer->HasClip(_run))
        _movementMixer = BaseLayer->CreateMixer(kMovementMixer, _walk, _run);
    Idle();
}

void PvPCharacterAnimationController::Idle() {
    if (Ready() && !_idle.empty())
        BaseLayer->CrossFade(_idle, kCrossFade);
}

// Only fades the mixer in; the walk/run blend is left to Move.
void PvPCharacterAnimationController::StartMove() {
    if (Ready() && _movementMixer)
        BaseLayer->CrossFade(kMovementMixer, kCrossFade);
}

void PvPCharacterAnimationController::Move(float speed) {
    if (_movementMixer)
        _movementMixer.SetParameter(speed);
}

bool PvPCharacterAnimationController::IsIdle() const {
    return Ready() && !_idle.empty() && BaseLayer->IsPlaying(_idle);
}

bool PvPCharacterAnimationController::IsMoving() const {
    return _movementMixer && _movementMixer.isPlaying();
}

void PvPCharacterAnimationController::SetMovementAnimationSpeed(float animSpeed) {
    if (_movementMixer)
        _movementMixer.SetSpeed(animSpeed);
}

float PvPCharacterAnimationController::MovementAnimationSpeed() const {
    return _movementMixer ? _movementMixer.speed() : 1.0f;
}

// Nothing takes the place of what stops: Idle or StartMove has to be called to get the base layer
// animating again.
void PvPCharacterAnimationController::StopAllAnimations() {
    if (!Ready())
        return;
    if (!_idle.empty())
        BaseLayer->Stop(_idle);
    if (_movementMixer)
        _movementMixer.Stop();
    if (ActionLayer)
        ActionLayer->Stop();
}

}  // namespace Glimmets::PvP

#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationLayer.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipState.h"

namespace Glimmets::PvP {

class PvPCharacterStateMachine;

// Drives one form's model: a base layer for idle and the walk/run mixer, an action layer (masked)
// for skills and the evolution clip. A form without a walk or a run clip has no mixer, and the
// movement calls then do nothing. Main thread only.
class PvPCharacterAnimationController : public engine::Behaviour {
public:
    static constexpr const char* kMovementMixer = "Movement";
    static constexpr float kCrossFade = 0.2f;

    engine::Ref<engine::AnimationPlayer> AnimationPlayer;
    engine::AnimationLayer* BaseLayer = nullptr;    // valid while AnimationPlayer lives
    engine::AnimationLayer* ActionLayer = nullptr;  // valid while AnimationPlayer lives
    std::string _actionLayerMask;
    std::string _idle;
    std::string _walk;
    std::string _run;
    std::string Evolution;

    // Takes the layers, builds the mixer when both movement clips exist, then idles.
    void Awake() override;

    virtual void Idle();
    virtual void StartMove();
    // Between walk (0) and run (1).
    virtual void Move(float speed);
    bool IsIdle() const;
    bool IsMoving() const;
    bool HasMovementMixer() const { return static_cast<bool>(_movementMixer); }
    void SetMovementAnimationSpeed(float animSpeed);
    // The speed the mixer plays at (1 when there is no mixer).
    float MovementAnimationSpeed() const;
    void StopAllAnimations();

private:
    bool Ready() const { return AnimationPlayer && BaseLayer; }

    engine::ClipState _movementMixer;
};

}  // namespace Glimmets::PvP

#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationClip.h"

namespace engine {
class AnimationPlayer;
class CharacterController;
}  // namespace engine

namespace Glimmets::PvP::Test {

// An editor movement test with the animation playback layer: W/A/S/D walk the character
// controller relative to the main camera playing the move clip, idle otherwise; space attacks.
class MoveTestEditor : public engine::Behaviour {
public:
    engine::Ref<engine::CharacterController> _characterController;
    float _speed = 5;
    float _rotationDamping = 10;
    engine::Ref<engine::AnimationPlayer> _animation;
    engine::AnimationClip _idle;
    engine::AnimationClip _move;
    engine::AnimationClip _basicAttack;
    bool _isMoving = false;
    bool _hasInput = false;

    void Awake() override;
    void Update() override;

private:
    void Play(const engine::AnimationClip& clip);
};

}  // namespace Glimmets::PvP::Test

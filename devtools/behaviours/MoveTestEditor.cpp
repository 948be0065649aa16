/*
 * Each update reads the keys, switches between the idle and move clips, and then moves and turns
 * the character along the camera's ground directions. _isMoving remembers the last state so that a
 * clip starts on a change and not on each frame.
 */
#include "devtools/behaviours/MoveTestEditor.h"

#include <glm/geometric.hpp>

#include "devtools/behaviours/KeyAxes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"

namespace Glimmets::PvP::Test {

void MoveTestEditor::Play(const engine::AnimationClip& clip) {
    if (!_animation || clip.name.empty())
        return;
    // Clips are played by name, so one the player does not know yet has to be added first.
    if (!_animation->HasClip(clip.name))
        _animation->AddClip(clip);
    _animation->Play(clip.name);
}

void MoveTestEditor::Awake() {
    Play(_idle);
}

void MoveTestEditor::Update() {
    engine::Vector2 axes = HeldKeyAxes(true);
    const bool input = axes.x != 0 || axes.y != 0;
    if (input && !_isMoving) {
        _isMoving = true;
        Play(_move);
    }
    if (!input) {
        if (_isMoving) {
            _isMoving = false;
            Play(_idle);
        }
        return;
    }
    // At least one axis is nonzero here, so the length is not zero; W with D becomes about (0.71,
    // 0.71), which keeps diagonals from being faster.
    axes = glm::normalize(axes);
    auto* camera = engine::Camera::main();
    if (!camera)
        return;
    engine::Vector3 move = CameraRelative(camera->transform(), axes);
    // A camera axis that flattens to zero can leave no move at all, and normalising that would
    // give NaN.
    if (glm::length(move) > 0)
        move = glm::normalize(move);
    const float dt = engine::Time::deltaTime();
    if (_characterController)
        _characterController->Move(move * _speed * dt);
    TurnTowards(transform(), move, dt * _rotationDamping);
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        engine::Log::Info("BasicAttack");
        Play(_basicAttack);
    }
}

}  // namespace Glimmets::PvP::Test

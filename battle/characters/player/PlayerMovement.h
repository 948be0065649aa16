#pragma once

#include "battle/characters/animation/PvPCharacterAnimationController.h"
#include "engine/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Vectors.h"

namespace Glimmets::PvP {

// What every stick-driven player body shares (the battle's and the tutorial's).

// After a frame: a body whose height is not exactly 0 goes back to the last position on the
// ground plane; one on it becomes that position.
inline void PinToGround(engine::Transform& body, engine::Vector3& lastValidPosition) {
    const engine::Vector3 position = body.position();
    if (position.y != 0)
        body.SetPosition(lastValidPosition);
    else
        lastValidPosition = position;
}

// The walk/run mixer for a movement: its squared length while the mixer plays, else the start.
inline void AnimateMovement(PvPCharacterAnimationController& animation,
                            const engine::Vector3& movement) {
    if (animation.IsMoving())
        animation.Move(engine::Vec::SqrMagnitude(movement));
    else
        animation.StartMove();
}

}  // namespace Glimmets::PvP

/*
 * Turns the three forms of use, automatic, dragged or at a given point, into one world-space aim
 * point and passes it to Aim. A skill of fixed range aims a full Range away in the chosen
 * direction; with IsSkillRangeChangeable the point can lie nearer.
 */
#include "tutorial/skills/TutorialProjectileSkill.h"

#include "engine/math/Vectors.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"

namespace Glimmets::PvP::Tutorial {

void TutorialProjectileSkill::Use() {
    if (AutoUseLock)
        return;
    const engine::Vector3 origin = OwnerPosition();
    engine::Vector3 aim = origin + OwnerForward() * Range;
    if (GetTargetCharacter()) {
        const engine::Vector3 target = TargetCharacter->transform().position();
        // With Range 5 and a target 3 units away, a fixed-range skill aims 5 units out, past the
        // target, and a changeable one at the target itself. A target 8 units away gives a point 5
        // units towards it in both cases.
        aim = origin + engine::Vec::Normalized(target - origin) * Range;
        if (IsSkillRangeChangeable && engine::Vec::Distance(target, origin) <= Range)
            aim = target;
    }
    Aim(aim);
}

void TutorialProjectileSkill::Use(const engine::Vector2& dragVec) {
    const engine::Vector3 direction = engine::Vec::Normalized(CameraRelative(dragVec));
    // With Range 5, a drag of length 0.6 reaches 3 units if the range is changeable and 5 if not.
    const float reach = Range * (IsSkillRangeChangeable ? engine::Vec::Magnitude(dragVec) : 1.0f);
    Aim(OwnerPosition() + direction * reach);
}

void TutorialProjectileSkill::Use(const engine::Vector3& attackPos) {
    const engine::Vector3 origin = OwnerPosition();
    if (IsSkillRangeChangeable && engine::Vec::Distance(attackPos, origin) <= Range)
        Aim(attackPos);
    else
        Aim(origin + engine::Vec::Normalized(attackPos - origin) * Range);
}

void TutorialProjectileSkill::Aim(const engine::Vector3& aim) {
    UseTowardsTargetPos(aim);
    PrepareSkillUseData();
}

}  // namespace Glimmets::PvP::Tutorial

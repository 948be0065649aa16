/*
 * Aims an area skill around its owner and reports the targets it reaches. Its use hooks pass a
 * direction to PrepareSkillUseData, while CreateDamage works from the owner's position at the
 * moment it is called.
 */
#include "skills/base/AreaDamageSkill.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "engine/tween/Tweens.h"
#include "skills/effects/DamageHelper.h"

namespace Glimmets::PvP {

void AreaDamageSkill::OnUse() {
    if (auto* owner = CharacterStateMachine.Get())
        PrepareSkillUseData(static_cast<int>(SkillType), owner->transform().forward());
}

void AreaDamageSkill::OnUse(engine::Transform&) {
    OnUse();
}

void AreaDamageSkill::OnUse(const engine::Vector2& dragVec) {
    auto* owner = CharacterStateMachine.Get();
    if (!owner)
        return;
    engine::Tweens::LookAt(owner->transform(), owner->transform().forward(), 0);
    PrepareSkillUseData(static_cast<int>(SkillType), engine::Vector3(dragVec.x, dragVec.y, 0));
}

// The two layers are queried and reported separately, so an empty breakable sweep asks for the
// CameraShakeTypeToExplode shake even after enemies were hit.
void AreaDamageSkill::CreateDamage() {
    auto* combat = OwnerCombat();
    const engine::Vector3 centre = OwnerPosition();
    GiveDamageToTarget(DamageHelper::Targets(
        DamageHelper::CreateOverlapSphereDamage(combat, Range, centre, EnemyLayerMask)));
    GiveDamageToTarget(DamageHelper::Targets(
        DamageHelper::CreateOverlapSphereDamage(combat, Range, centre, BreakableLayerMask)));
}

}  // namespace Glimmets::PvP

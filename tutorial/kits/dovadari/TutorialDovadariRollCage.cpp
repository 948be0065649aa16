/*
 * Carries the creature through wind-up, roll and landing, each stage started by the end of the one
 * before. SendProjectile plays the first clip and then calls StartRoll, whose tween moves the
 * owner while Update scans for enemies as long as _isRolling holds. The tween's end plays the
 * landing clip, and StopRoll then restores the body, checks the landing spot and schedules the end
 * of the use.
 */
#include "tutorial/kits/dovadari/TutorialDovadariRollCage.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "skills/indicators/VectorTransformHelper.h"
#include "skills/kits/DovaDari/DovaDariRollCageAttack.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/effects/TutorialDamageHelper.h"
#include "tutorial/player/TutorialPlayerStateMachine.h"

namespace Glimmets::PvP::Tutorial {
namespace {

// Shared with the battle's skill, so a change to its landing values also changes the tutorial's.
constexpr auto kLanding = DovaDariRollCageAttack::kLanding;

}  // namespace

void TutorialDovadariRollCage::Init(TutorialCharacterStateMachine& owner,
                                    const PvPGlimmetSkillData& skillData, SkillTeam skillTeam) {
    TutorialProjectileSkill::Init(owner, skillData, skillTeam);
    DriveTelemetry(_telemetry.Get());
    // With an owner that is not the player both references stay empty: SetBodyEnabled then has
    // nothing to switch, and StopRoll skips the landing check.
    if (auto* player = dynamic_cast<TutorialPlayerStateMachine*>(&owner)) {
        _characterController = player->CharacterController;
        _navMeshObstacle = player->_navMeshObstacle;
    }
}

void TutorialDovadariRollCage::SendProjectile(const engine::Vector3& targetPos) {
    // The path is worked out when the clip ends, from where the owner stands then, while targetPos
    // is still the aim given at the call.
    PlayWholeBody(AnimationClip, _animationSpeed,
                  [this, targetPos] { StartRoll(GetRollPath(targetPos)); });
}

std::vector<engine::Vector3> TutorialDovadariRollCage::GetRollPath(
    const engine::Vector3& targetPos) const {
    return DovaDariRollCageAttack::RollPath(OwnerPosition(), targetPos, Range, _pathNodeNumber,
                                            _reflectOffset, SkillBreakerLayerMask);
}

// rollPath must hold at least one node, since the first is skipped. With _pathNodeNumber at 3,
// GetRollPath gives 4 nodes and the tween gets 3 waypoints.
void TutorialDovadariRollCage::StartRoll(const std::vector<engine::Vector3>& rollPath) {
    auto* owner = CharacterStateMachine.Get();
    if (!owner)
        return;
    // Both parts stay off until StopRoll, because from here on the tween moves the owner's
    // transform directly.
    SetBodyEnabled(false);
    if (auto* fx = _rollFx.Get())
        fx->SetActive(true);
    PlayWholeBody(SecondAnimClip, std::nullopt, {});
    _isRolling = true;
    // Emptied at each start, so an enemy struck by the last roll can be struck again by this one.
    _damagedEnemiesList.clear();
    // The first node is where the owner stands.
    std::vector<engine::Vector3> waypoints(rollPath.begin() + 1, rollPath.end());
    // Ends a roll tween still held from before, so that two never move the same transform.
    _rollTween.Kill();
    // _isRolling stays set until the landing clip is over, so enemies within Radius are still
    // damaged during the landing.
    _rollTween =
        engine::Tweens::Path(owner->transform(), std::move(waypoints), Speed, true, kPathResolution)
            .SetSpeedBased()
            .SetEase(_animationCurve)
            .OnComplete(
                [this] { PlayWholeBody(ThirdAnimClip, std::nullopt, [this] { StopRoll(); }); });
}

void TutorialDovadariRollCage::Update() {
    if (_isRolling)
        SetDamageEnemiesOnRollPath();
}

void TutorialDovadariRollCage::SetDamageEnemiesOnRollPath() {
    auto* owner = CharacterStateMachine.Get();
    if (!owner)
        return;
    Targets found = TutorialDamageHelper::CreateOverlapSphereDamage(
        owner->CombatController.Get(), Radius, OwnerPosition(), EnemyLayerMask);
    // Drops the enemies this roll has already struck. If one update finds A and B and the next
    // finds A, B and C, the second passes on just C.
    std::erase_if(found, [this](const ITutorialDamageable* d) {
        return std::find(_damagedEnemiesList.begin(), _damagedEnemiesList.end(), d) !=
               _damagedEnemiesList.end();
    });
    if (found.empty())
        return;
    _damagedEnemiesList.insert(_damagedEnemiesList.end(), found.begin(), found.end());
    GiveDamageToTarget(found);
}

void TutorialDovadariRollCage::StopRoll() {
    _isRolling = false;
    if (auto* fx = _rollFx.Get())
        fx->SetActive(false);
    if (_characterController) {
        SetBodyEnabled(true);
        CheckCollisionWithEnemyAndChangePosition();
    }
    // StopRoll runs inside a clip event or, with no landing clip, inside the roll tween's own
    // completion; the zero delay closes the use outside that callback.
    engine::Tweens::DelayedCall(*this, 0, [this] { OnUsageComplete(); });
}

void TutorialDovadariRollCage::OnUsageComplete() {
    SkillUseCompleted();
    SetActionLayerWeight(0);
}

void TutorialDovadariRollCage::CheckCollisionWithEnemyAndChangePosition() {
    auto* owner = CharacterStateMachine.Get();
    if (!owner)
        return;
    const auto* self = static_cast<const ITutorialDamageable*>(owner->CombatController.Get());
    const engine::Vector3 position = owner->transform().position();
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(position, kLanding.test, EnemyLayerMask)) {
        // The owner's own colliders do not count; otherwise the creature could be moved aside
        // because of itself.
        if (collider->gameObject().GetComponentInParent<ITutorialDamageable>() == self)
            continue;
        // Worked out from the landing position and followed by a return, so several enemies on the
        // spot still cause one move.
        owner->transform().SetPosition(VectorTransformHelper::ReCalculateLastPathNode(
            position, kLanding.radius, kLanding.offset, SkillBreakerLayerMask));
        return;
    }
}

// The stages hang on done, so it has to run whether or not the clip can play. With a missing
// animation part or clip, state stays empty and done runs before this returns; a skill with no
// clips at all thus starts rolling straight from SendProjectile.
void TutorialDovadariRollCage::PlayWholeBody(const std::string& clip, std::optional<float> speed,
                                             std::function<void()> done) {
    auto* animation = OwnerAnimation();
    engine::ClipState state;
    if (animation && animation->BaseLayer && animation->AnimationPlayer &&
        animation->AnimationPlayer->HasClip(clip))
        state = animation->BaseLayer->Play(clip, speed, 0);
    if (!done)
        return;
    if (state)
        state.AddEvent(*this, 1.0f, std::move(done));
    else
        done();
}

void TutorialDovadariRollCage::SetBodyEnabled(bool enabled) {
    if (auto* obstacle = _navMeshObstacle.Get())
        obstacle->SetEnabled(enabled);
    if (auto* controller = _characterController.Get())
        controller->SetEnabled(enabled);
}

void TutorialDovadariRollCage::OnDestroy() {
    // The tween writes the owner's transform and its completion callback captures this, so it must
    // not run on after the skill is gone.
    _rollTween.Kill();
    TutorialProjectileSkill::OnDestroy();
}

}  // namespace Glimmets::PvP::Tutorial

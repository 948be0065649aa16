/*
 * Turns a target point into a path of wall bounces and moves the owner along it with a tween.
 * Control passes from the wind-up clip to StartRoll, then CloseCage, StopRoll and a delayed
 * completion, each step handing on the number of the use it belongs to. While _isRolling is set,
 * Update looks for new enemies to damage. The normal end and the owner's death both go through
 * EndRoll, which clears that flag, so only the first of them takes effect.
 */
#include "skills/kits/DovaDari/DovaDariRollCageAttack.h"

#include <algorithm>

#include "battle/characters/animation/PvPCharacterAnimationController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "engine/GameObject.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {

void DovaDariRollCageAttack::Init(PvPCharacterStateMachine& owner,
                                  const PvPGlimmetSkillData& skillData, SkillTeam team) {
    ProjectileSkill::Init(owner, skillData, team);
    _currentParticle = GetCurrentSkillVisualByTeam(_allyParticle, _enemyParticle);
    // Null for an owner of another type; SetBodyEnabled then does nothing and EndRoll skips the
    // landing correction.
    _player = dynamic_cast<PvPPlayerStateMachine*>(&owner);
    _damagedEnemiesList.clear();
}

engine::AnimationLayer* DovaDariRollCageAttack::BaseLayer() const {
    auto* animation = OwnerAnimation();
    return animation ? animation->BaseLayer : nullptr;
}

void DovaDariRollCageAttack::PlayUse(const engine::Vector3& targetPos) {
    SetActionLayerWeight(1);
    const int use = PlayingUse();
    // The path is worked out when this runs, from where the owner stands after the wind-up, but
    // towards the target given at the start.
    auto roll = [this, targetPos, use] {
        SetActionLayerWeight(0);
        // A use cut short by a death or a stun during the wind-up never rolls.
        if (IsUseOpen() && PlayingUse() == use)
            StartRoll(GetRollPath(targetPos), use);
    };
    auto* layer = BaseLayer();
    // With no layer there is no clip event to wait for, so the roll starts at once.
    if (!layer) {
        roll();
        return;
    }
    engine::ClipState windUp = layer->Play(AnimationClip, _animationSpeed, 0);
    AddClipEvent(windUp, 1.0f, roll);
}

std::vector<engine::Vector3> DovaDariRollCageAttack::GetRollPath(
    const engine::Vector3& targetPos) const {
    return RollPath(OwnerPosition(), targetPos, Range, _pathNodeNumber, _reflectOffset,
                    SkillBreakerLayerMask);
}

std::vector<engine::Vector3> DovaDariRollCageAttack::RollPath(const engine::Vector3& o,
                                                              const engine::Vector3& targetPos,
                                                              float range, int nodeCount,
                                                              float reflectOffset,
                                                              engine::LayerMask walls) {
    engine::Vector3 origin(o.x, kPathHeight, o.z);
    // The y part is a fixed rise, not a height difference: a target 3 away in x and 4 in z gives
    // (3, 0.1, 4) before normalizing. It also keeps the vector from being zero when the target is
    // on the owner.
    engine::Vector3 direction =
        engine::Vec::Normalized(engine::Vector3(targetPos.x - o.x, kPathHeight, targetPos.z - o.z));
    float remaining = range;
    std::vector<engine::Vector3> nodes{origin};
    for (int i = 0; i < nodeCount; ++i) {
        const auto hit = engine::Physics::Raycast(origin, direction, remaining, walls);
        if (!hit) {
            nodes.push_back(origin + direction * remaining);
            // Origin and reach stay as they are, so the remaining passes repeat this ray and
            // normally add the same end node. With nodeCount 3 and no wall, the path is the origin
            // and three equal nodes, which keeps its length at 1 + nodeCount.
            continue;
        }
        const engine::Vector3 back = origin - hit->point;
        const float distance = engine::Vec::Magnitude(back);
        // Steps back from the wall along the ray; the distance test avoids dividing by almost zero
        // when the ray starts on the wall.
        const engine::Vector3 node =
            distance > 1e-5f ? hit->point + back / distance * reflectOffset : hit->point;
        nodes.push_back(node);
        // Only the way to the node is spent, not the way to the wall. With range 10, a wall 6 away
        // and an offset of 1.5, the node is 4.5 away and 5.5 is left. This must be done before
        // origin moves to the node.
        remaining = std::max(0.0f, remaining - engine::Vec::Distance(origin, node));
        direction = engine::Vec::Reflect(direction, hit->normal);
        origin = node;
    }
    // Only the last node is checked, because that is where the owner comes to rest. The list holds
    // at least the origin, so back() is valid.
    if (DamageHelper::CheckSkillBreakOverlapSphere(nullptr, nodes.back(), kLastNode.test, walls))
        nodes.back() = VectorTransformHelper::ReCalculateLastPathNode(
            nodes.back(), kLastNode.radius, kLastNode.offset, walls);
    // The rays ran near the ground with a slight rise; levelling the nodes keeps the owner at its
    // own height.
    for (auto& node : nodes)
        node.y = o.y;
    return nodes;
}

// rollPath must hold at least one node, as begin() + 1 is taken below; RollPath puts the origin in
// first.
void DovaDariRollCageAttack::StartRoll(const std::vector<engine::Vector3>& rollPath, int use) {
    auto* owner = CharacterStateMachine.Get();
    if (!owner)
        return;
    // Switched off before the tween moves the transform, and back on only in EndRoll.
    SetBodyEnabled(false);
    SetActionLayerWeight(1);
    if (auto* cage = _currentParticle.Get())
        cage->SetActive(true);
    if (auto* layer = BaseLayer())
        layer->Play(SecondAnimClip, std::nullopt, 0);
    _isRolling = true;
    _damagedEnemiesList.clear();
    // The first node is where the owner stands.
    std::vector<engine::Vector3> waypoints(rollPath.begin() + 1, rollPath.end());
    // Two path tweens must not move the same transform, so an earlier one is stopped first.
    _rollTween.Kill();
    _rollTween =
        engine::Tweens::Path(owner->transform(), std::move(waypoints), Speed, true, kPathResolution)
            .SetSpeedBased()
            .SetEase(_animationCurve)
            .OnComplete([this, use] { CloseCage(use); });
}

// _isRolling stays set through the closing clip, so the cage remains and enemies who come within
// Radius are still hit until EndRoll.
void DovaDariRollCageAttack::CloseCage(int use) {
    SetActionLayerWeight(0);
    auto* layer = BaseLayer();
    if (!layer) {
        StopRoll(use);
        return;
    }
    engine::ClipState closing = layer->Play(ThirdAnimClip, std::nullopt, 0);
    AddClipEvent(closing, 1.0f, [this, use] { StopRoll(use); });
}

void DovaDariRollCageAttack::Update() {
    if (_isRolling)
        SetDamageEnemiesOnRollPath();
}

void DovaDariRollCageAttack::SetDamageEnemiesOnRollPath() {
    std::vector<DamageableRef> found = DamageHelper::CreateOverlapSphereDamage(
        OwnerCombat(), Radius, OwnerPosition(), EnemyLayerMask);
    // Keeps only enemies this roll has not hit yet: if A was hit earlier and the sphere now finds
    // A and B, only B is damaged.
    std::erase_if(found, [this](const DamageableRef& d) {
        return std::find(_damagedEnemiesList.begin(), _damagedEnemiesList.end(), d) !=
               _damagedEnemiesList.end();
    });
    if (found.empty())
        return;
    _damagedEnemiesList.insert(_damagedEnemiesList.end(), found.begin(), found.end());
    GiveDamageToTarget(DamageHelper::Targets(found));
}

bool DovaDariRollCageAttack::EndRoll() {
    if (!_isRolling)
        return false;
    _rollTween.Kill();
    if (auto* cage = _currentParticle.Get())
        cage->SetActive(false);
    _isRolling = false;
    if (_player) {
        SetBodyEnabled(true);
        CheckCollisionWithEnemyAndChangePosition();
    }
    SetActionLayerWeight(0);
    return true;
}

void DovaDariRollCageAttack::StopRoll(int use) {
    // The closing clip's event can still arrive after the owner's death has ended the roll; the
    // use must not complete then.
    if (!EndRoll())
        return;
    _doneCall.Kill();
    _doneCall =
        engine::Tweens::DelayedCall(*this, kDoneDelay, [this, use] { OnAnimationDone(use); });
}

void DovaDariRollCageAttack::OnAnimationDone(int use) {
    SkillUseCompleted(use);
    SetActionLayerWeight(0);
}

// Has no effect before the roll starts; a use closed during the wind-up is caught by the IsUseOpen
// test in PlayUse.
void DovaDariRollCageAttack::OnOwnerDeath() {
    // A dead owner's use ends here and never completes into free roam.
    if (EndRoll())
        CancelUse();
}

void DovaDariRollCageAttack::SetBodyEnabled(bool enabled) {
    auto* player = _player.Get();
    if (!player)
        return;
    if (auto* obstacle = player->NavMeshObstacle())
        obstacle->SetEnabled(enabled);
    if (auto* controller = player->CharacterController.Get())
        controller->SetEnabled(enabled);
}

void DovaDariRollCageAttack::CheckCollisionWithEnemyAndChangePosition() {
    auto* owner = CharacterStateMachine.Get();
    if (!owner)
        return;
    const engine::Vector3 position = owner->transform().position();
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(position, kLanding.test, EnemyLayerMask)) {
        // The owner's own colliders may be in the mask too. Looking up through the parents matches
        // a collider on a child object to its character.
        if (collider->gameObject().GetComponentInParent<PvPCharacterStateMachine>() == owner)
            continue;
        owner->transform().SetPosition(VectorTransformHelper::ReCalculateLastPathNode(
            position, kLanding.radius, kLanding.offset, SkillBreakerLayerMask));
        // One foreign collider is enough to move the owner, and the position tested above is now
        // out of date.
        return;
    }
}

// Both callbacks capture this, so they are stopped before the base class is torn down.
void DovaDariRollCageAttack::OnDestroy() {
    _rollTween.Kill();
    _doneCall.Kill();
    ProjectileSkill::OnDestroy();
}

}  // namespace Glimmets::PvP

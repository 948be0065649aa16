/*
 * Scans the box around a bot for enemies, breakable objects and hazards, and applies another
 * client's reports of position, rotation and death to the character. The scan reads the roster
 * kept by Awake and returns a fresh snapshot without changing what it finds. Reports take a second
 * path: ProcessUserInfo queues a copy, and ApplyUserInfo checks it, settles life or death, then
 * moves, turns and animates. Each move first kills the tween of the one before, so two never pull
 * at the same character.
 */
#include "battle/bots/PvPAICombatController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/arena/MapBase.h"
#include "battle/arena/MapObject.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/interfaces/IHazardParticle.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/tween/Tweens.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {
namespace {

constexpr float kVisionSeconds = 0.1f;
constexpr float kTweenSpeedBonus = 2;

// Height is ignored and the edges count as inside. With extents 5 and 3, a point at the corner is
// in although it is about 5.8 units away.
bool InBox(const engine::Vector3& centre, const engine::Vector3& point, float x, float z) {
    return std::abs(point.x - centre.x) <= x && std::abs(point.z - centre.z) <= z;
}

// Has to run before the position is used: comparisons with NaN are false, so std::clamp would pass
// a NaN on to the transform.
bool Finite(const UserInfoCommand& cmd) {
    for (float value : {cmd.x, cmd.y, cmd.rx, cmd.ry, cmd.rz, cmd.rw})
        if (!std::isfinite(value))
            return false;
    return true;
}

}  // namespace

void PvPAICombatController::Awake() {
    PvPCharacterCombatController::Awake();
    if (PvpControllerService)
        _pvpCombatController = PvpControllerService->CombatController;
}

void PvPAICombatController::Update() {
    auto* bot =
        CharacterStateMachine ? CharacterStateMachine->GetType<PvPAIStateMachine>() : nullptr;
    auto* indicator = directionIndicator.Get();
    if (!DirIndicatorEnabled || !indicator || !bot || !bot->DecisionMaker)
        return;
    const engine::Vector3 target = bot->DecisionMaker->CurrentDesiredPosition;
    indicator->LookAt(target);
    // The added 1 keeps the indicator visible at the target: 4 units away gives a length of 5, and
    // distance 0 still gives 1.
    indicator->SetLocalScale(
        {1, engine::Vec::Distance(bot->transform().position(), target) + 1, 1});
    indicator->SetLocalRotation(engine::Quat::Euler(90, 0, 0));
}

PvPAICombatState PvPAICombatController::GetCloseTargets(float x, float z) const {
    PvPAICombatState s;
    auto* bot = CharacterStateMachine.Get();
    if (!bot)
        return s;
    const engine::Vector3 centre = bot->transform().position();
    if (VisionEnabled && debugVision)
        ShowVision(x, z);
    if (auto* roster = _pvpCombatController.Get()) {
        for (const auto& [id, ref] : roster->AllPlayers) {
            auto* other = ref.Get();
            // Team 0 means no team: such a bot counts everyone else as an enemy, others of team 0
            // included. The test against itself is therefore needed as well as the team test.
            if (!other || other == bot || other->IsDead ||
                (bot->Team != 0 && other->Team == bot->Team))
                continue;
            const engine::Vector3 position = other->transform().position();
            if (!InBox(centre, position, x, z))
                continue;
            if (other->CombatController && other->CombatController->IsWantedCharacter)
                s.WantedEnemies.emplace_back(other);
            auto* health = other->HealthController();
            // A character without a health controller counts as 0 health, which favours it as the
            // weakest enemy.
            const float hp = health ? health->GetHealth() : 0;
            // The comparisons for weakest, strongest and closest are strict, so on a tie the first
            // one met stays: once an enemy with 200 health is held as weakest, another with 200
            // changes nothing.
            if (hp < s._weakestHP) {
                s._weakestHP = hp;
                s.WeakestEnemy = other;
            }
            if (hp > s._strongestHP) {
                s._strongestHP = hp;
                s.StrongestEnemy = other;
            }
            const float distance = engine::Vec::Distance(centre, position);
            if (distance < s._closestEnemyRange) {
                s._closestEnemyRange = distance;
                s.ClosestEnemy = other;
            }
            s.Enemies.emplace_back(other);
        }
    }
    if (auto* map = PvpPersistentSceneData::CurrentMap.Get()) {
        for (const auto& ref : map->BreakableMapObjectList) {
            auto* item = ref.Get();
            if (!item || !item->gameObject().activeInHierarchy() || item->IsBroken())
                continue;
            const engine::Vector3 position = item->transform().position();
            if (!InBox(centre, position, x, z))
                continue;
            const float distance = engine::Vec::Distance(centre, position);
            if (distance < s._closestCollectableRange) {
                s._closestCollectableRange = distance;
                s.ClosestCollectable = item;
            }
            s.Collectables.emplace_back(item);
        }
    }
    auto* roster = _pvpCombatController.Get();
    // A hazard is picked by where it is now; its target point is carried along even when that lies
    // outside the box.
    if (auto* parent = roster ? roster->SkillParent.Get() : nullptr)
        for (auto* hazard : parent->gameObject().GetComponentsInChildren<IHazardParticle>())
            if (InBox(centre, hazard->HazardPosition(), x, z))
                s.SkillParticles.push_back({hazard->HazardPosition(), hazard->HazardTargetPoint()});
    return s;
}

void PvPAICombatController::ShowVision(float x, float z) const {
    // The quarter turn about x lays the copy flat on the ground, which is why z goes into its
    // local y scale below.
    auto& copy = engine::Instantiate(*debugVision, CharacterStateMachine->transform().position(),
                                     engine::Quat::Euler(90, 0, 0));
    copy.transform().SetLocalScale({x, z, 1});
    engine::Destroy(&copy, kVisionSeconds);
}

void PvPAICombatController::ProcessUserInfo(const UserInfoCommand& cmd) {
    // The job may run after this controller is gone, so it holds a Ref and tests it rather than
    // relying on this.
    engine::Ref<PvPAICombatController> self = this;
    engine::Engine::Current().mainThread().Enqueue([self, cmd] {
        if (self)
            self->ApplyUserInfo(cmd);
    });
}

void PvPAICombatController::ApplyUserInfo(const UserInfoCommand& cmd) {
    auto* character = CharacterStateMachine.Get();
    if (!character)
        return;
    // The constructor takes w first, unlike the field order of the command.
    const engine::Quaternion rotation(cmd.rw, cmd.rx, cmd.ry, cmd.rz);
    // A dropped report changes nothing, not even the revive flag. The rotation need not have unit
    // length: w = 2 with the rest 0 passes and is normalised to w = 1 below.
    if (!Finite(cmd) || glm::length(rotation) < 1e-5f) {
        engine::Log::Error("User info of " + std::to_string(cmd.u) +
                           " dropped: a value is not finite or the rotation is empty");
        return;
    }
    // While this flag is set, a report of death is not taken as a new death; the first report of
    // life clears it.
    if (!cmd.dead)
        AwaitingOwnerRevive = false;
    // A report of life for a character that is dead here is only logged. A report of death for a
    // living one kills it and ends the call, so the body is not moved.
    if (character->IsDead && !cmd.dead)
        engine::Log::Error("Revive = " + std::to_string(character->Id));
    else if (!character->IsDead && cmd.dead && !AwaitingOwnerRevive) {
        character->InstantKill();
        return;
    }
    _moveTween.Kill();
    engine::Transform& t = character->transform();
    // The command's y is the world's z; the character keeps its own height.
    engine::Vector3 target(cmd.x, t.position().y, cmd.y);
    if (auto* map = PvpPersistentSceneData::CurrentMap.Get()) {
        target.x = std::clamp(target.x, -map->MapSize.x / 2, map->MapSize.x / 2);
        target.z = std::clamp(target.z, -map->MapSize.y / 2, map->MapSize.y / 2);
    }
    // Measured after the clamp, so the choice between jumping and sliding depends on the point
    // really used. A gap of 2.9 slides, one of 3 jumps.
    const engine::Vector2 ground(target.x - t.position().x, target.z - t.position().z);
    if (engine::Vec::Magnitude(ground) >= kTeleportDistance)
        t.SetPosition(target);
    else
        _moveTween = engine::Tweens::Move(t, target, character->MovementSpeed + kTweenSpeedBonus)
                         .SetSpeedBased()
                         .SetEase(engine::Ease::Linear);
    t.SetRotation(glm::normalize(rotation));
    auto* glimmet = character->GlimmetController.Get();
    if (auto* animation = glimmet ? glimmet->AnimationController.Get() : nullptr) {
        if (cmd.isMoving)
            animation->StartMove();
        else
            animation->Idle();
    }
}

}  // namespace Glimmets::PvP

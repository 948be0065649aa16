/*
 * Works out one chase point from a snapshot of the fight and walks there, striking on the way if
 * an enemy is near. The constructor computes the point and hands it to the decision maker; each
 * Tick then clamps it, sends it to the agent and checks for an attack.
 */
#include "battle/bots/states/PvPAIChaseEnemyState.h"

#include <memory>

#include "battle/bots/BotGeometry.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/bots/states/PvPAIRoamingState.h"
#include "engine/math/Vectors.h"

namespace Glimmets::PvP {

PvPAIChaseEnemyState::PvPAIChaseEnemyState(PvPAIStateMachine& machine,
                                           PvPCharacterStateMachine& target, float distance,
                                           PvPAICombatState snapshot, std::string label)
    : PvPAIBaseState(machine, std::move(label)),
      _target(&target),
      _pvpAICombatState(std::move(snapshot)) {
    FindChasePos(distance);
    // The skill state walks to CurrentDesiredPosition only when the flag is set, so the flag stays
    // off until this state attacks by itself.
    if (auto* maker = DecisionMaker()) {
        maker->MoveAnotherTargetOnUsingSkill = false;
        maker->CurrentDesiredPosition = _pos;
    }
}

void PvPAIChaseEnemyState::FindChasePos(float distance) {
    auto& target = *_target;
    const BotGeometry::ChaseTarget chased{target.transform().position(),
                                          target.transform().forward(), target.MovementVelocity};
    BotGeometry::ChaseSettings settings;
    settings.botMovementSpeed = StateMachine.MovementSpeed;
    settings.directionalFactor = _directionalFactor;
    settings.randomOffset = _randomPositioningOffset;
    settings.dangerDistance = _dangerDistance;
    const auto chase =
        BotGeometry::FindChasePos(StateMachine.transform().position(), chased, distance, settings,
                                  _pvpAICombatState.HazardPositions(), BotGeometry::EngineRandom());
    // The geometry returns its own distance along with the point, so _distance need not equal the
    // one asked for.
    _distance = chase.distance;
    _pos = chase.point;
}

void PvPAIChaseEnemyState::Enter() {
    CheckDeath();
    EnableAgent();
}

void PvPAIChaseEnemyState::Tick(float) {
    if (!_target) {
        StateMachine.SwitchState(std::make_unique<PvPAIRoamingState>(StateMachine, "Roam No Trg"));
        return;
    }
    // Clamped on each tick because the death zone can shrink during the walk.
    _pos = EscapeDeathZone(_pos);
    SetDestination(_pos);
    // This is the closest enemy of the snapshot, measured at its present position; one that comes
    // nearer later is not considered.
    auto* closest = _pvpAICombatState.ClosestEnemy.Get();
    auto* maker = DecisionMaker();
    if (closest && maker &&
        engine::Vec::Distance(StateMachine.transform().position(),
                              closest->transform().position()) <= _dangerDistance &&
        maker->IsTimeToAttack()) {
        // Set before the attack, since the skill state reads it on entering.
        maker->MoveAnotherTargetOnUsingSkill = true;
        maker->AttackWithSelectedSkill(0, 1, true);
    }
    SetAnimation();
}

}  // namespace Glimmets::PvP

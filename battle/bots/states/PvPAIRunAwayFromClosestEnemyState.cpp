/*
 * Flees by summing the pushes of enemies and hazards into one escape point and walking to it. The
 * constructor computes the first point; after that Refresh rescans and restarts the timer, called
 * from Tick or from the damage listener that lives between Enter and Exit. While fleeing, Tick
 * also tries the basic skill on the closest enemy of the last scan.
 */
#include "battle/bots/states/PvPAIRunAwayFromClosestEnemyState.h"

#include "battle/arena/MapBase.h"
#include "battle/bots/BotGeometry.h"
#include "battle/bots/PvPAIAgentController.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/interfaces/Skill.h"
#include "engine/math/Vectors.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {

PvPAIRunAwayFromClosestEnemyState::PvPAIRunAwayFromClosestEnemyState(
    PvPAIStateMachine& machine, std::string label, float changeEscapePointInterval)
    : PvPAIBaseState(machine, std::move(label)),
      _changeEscapePointInterval(changeEscapePointInterval) {
    auto* maker = DecisionMaker();
    if (maker)
        maker->MoveAnotherTargetOnUsingSkill = false;
    SetNewEscapePoint();
    if (maker)
        maker->CurrentDesiredPosition = _escapePoint;
}

void PvPAIRunAwayFromClosestEnemyState::SetNewEscapePoint() {
    auto* maker = DecisionMaker();
    // Each new point comes from a fresh scan; without a decision maker the scan is empty and
    // nothing pushes the bot.
    _combatState = maker ? maker->GetCombatState() : PvPAICombatState{};
    const engine::Vector3 bot = StateMachine.transform().position();
    std::vector<engine::Vector3> enemies;
    for (const auto& enemy : _combatState.Enemies)
        if (enemy)
            enemies.push_back(enemy->transform().position());
    const engine::Vector3 sum =
        BotGeometry::EscapeSum(bot, enemies, _combatState.SkillParticles, _safeDistance);
    auto* map = PvpPersistentSceneData::CurrentMap.Get();
    const engine::Vector2 size = map ? map->MapSize : engine::Vector2(0.0f);
    // The death-zone clamp comes last, so it has the final say over the map bounds.
    _escapePoint = EscapeDeathZone(BotGeometry::EscapePoint(bot, sum, size));
}

void PvPAIRunAwayFromClosestEnemyState::Refresh() {
    SetNewEscapePoint();
    _changeEscapePointTimer = 0;
}

void PvPAIRunAwayFromClosestEnemyState::Enter() {
    CheckDeath();
    EnableAgent();
    // Keeping the controller lets Exit remove the listener from the same object it was added to.
    _pvpCharacterCombatController = StateMachine.CombatController;
    if (_pvpCharacterCombatController)
        _damageToken = _pvpCharacterCombatController->OnDamageTaken.Add(
            [this](PvPCharacterStateMachine*) { Refresh(); }, &StateMachine);
}

void PvPAIRunAwayFromClosestEnemyState::Tick(float deltaTime) {
    _changeEscapePointTimer += deltaTime;
    // With an interval of 1 and ticks of 0.4, the third tick reaches 1.2 and refreshes; the extra
    // 0.2 is dropped.
    if (_changeEscapePointInterval <= _changeEscapePointTimer)
        Refresh();
    auto* agent = Agent();
    // The remaining distance belongs to the destination set on an earlier tick, as the new point
    // is sent only at the end of this one.
    if (agent && agent->Agent && agent->Agent->remainingDistance() <= agent->ReachDistance)
        Refresh();
    auto* maker = DecisionMaker();
    auto* closest = _combatState.ClosestEnemy.Get();
    Skill* basic = maker ? maker->SkillAt(0) : nullptr;
    if (closest && basic &&
        engine::Vec::Distance(StateMachine.transform().position(),
                              closest->transform().position()) <= basic->Range &&
        maker->IsSkillReady(0)) {
        maker->MoveAnotherTargetOnUsingSkill = true;
        maker->AttackWithSelectedSkill(0, 1, true);
    }
    SetDestination(_escapePoint);
    SetAnimation();
}

void PvPAIRunAwayFromClosestEnemyState::Exit() {
    // Token 0 means no listener; resetting it below keeps a second Exit from removing it twice.
    if (_pvpCharacterCombatController && _damageToken)
        _pvpCharacterCombatController->OnDamageTaken.Remove(_damageToken);
    _damageToken = 0;
    _changeEscapePointTimer = 0;
    UncheckDeath();
}

}  // namespace Glimmets::PvP

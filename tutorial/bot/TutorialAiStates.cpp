/*
 * Moves and animates the bot according to its current state. On each tick a moving state works out
 * a point, holds it inside the death zone's circle, passes it to the navigation agent and matches
 * the animation to the agent's velocity. The skill and frozen states halt the agent instead, and
 * the moving states enable it again on entry. A death callback heard by a moving or skill state
 * switches to the dead state, which runs the bot's shutdown.
 */
#include "tutorial/bot/TutorialAiStates.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/math/Vectors.h"
#include "tutorial/bot/TutorialAiAgentController.h"
#include "tutorial/bot/TutorialAiDecisionMaker.h"
#include "tutorial/bot/TutorialAiStateMachine.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialCharacterHealthController.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/scene/TutorialSceneHolders.h"

namespace Glimmets::PvP::Tutorial {
namespace {

// Compared with a squared speed, so the bot counts as standing below about 0.032 units per second.
constexpr float kStanding = 0.001f;
constexpr float kInsideZone = 0.9f;

engine::NavMeshAgent* Agent(const TutorialAiStateMachine& bot) {
    return bot.AgentController ? bot.AgentController->Agent.Get() : nullptr;
}

TutorialCharacterHealthController* Health(const TutorialAiStateMachine& bot) {
    return bot.CombatController ? bot.CombatController->CharacterHealthController.Get() : nullptr;
}

// Gives null as soon as one link of the chain is absent, so callers need to check just the result.
MapBase* Map(const TutorialAiStateMachine& bot) {
    auto* service = bot.TutorialControllerService.Get();
    auto* creator = service ? service->MapCreator.Get() : nullptr;
    return creator ? creator->CurrentMap.Get() : nullptr;
}

// +1 for 0 or more, else -1.
float Sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}

}  // namespace

// The callback holds the bot's address, not this state's, because the switch it makes replaces
// this state.
void TutorialAiBaseState::ListenForDeath() {
    if (auto* health = Health(StateMachine))
        _deathToken = health->OnDeath.Add(
            [bot = &StateMachine] {
                bot->SwitchState(std::make_unique<TutorialAiDeadState>(*bot));
            },
            &StateMachine);
}

// Must be paired with ListenForDeath on leaving the state; a listener left behind would switch the
// bot to another dead state on the same death.
void TutorialAiBaseState::StopListeningForDeath() {
    if (auto* health = Health(StateMachine))
        health->OnDeath.Remove(_deathToken);
}

void TutorialAiBaseState::SetAnimation() {
    auto* creature = StateMachine.GlimmetController.Get();
    auto* animation = creature ? creature->AnimationController.Get() : nullptr;
    auto* agent = Agent(StateMachine);
    if (!animation || !agent)
        return;
    const engine::Vector3 velocity = agent->velocity();
    if (engine::Vec::SqrMagnitude(velocity) < kStanding) {
        if (animation->IsMoving())
            animation->Idle();
    } else if (animation->IsMoving()) {
        // The mixer takes the share of the top speed: a velocity of 3 with an agent speed of 4
        // gives 0.75. A top speed of 0 gives 0 instead of a division by zero.
        const float speed =
            agent->speed() > 0 ? engine::Vec::Magnitude(velocity) / agent->speed() : 0;
        animation->Move(std::clamp(speed, 0.0f, 1.0f));
    } else {
        // The tick that starts the movement sets no share yet; that follows once the animation
        // reports that it is moving.
        animation->StartMove();
    }
}

void TutorialAiBaseState::SetDestination(const engine::Vector3& point) {
    if (auto* agent = Agent(StateMachine); agent && agent->enabled())
        agent->SetDestination(point);
}

// Treats the world origin as the circle's centre and half the collider's x scale as its radius.
// With a scale of 40 the radius is 20, so the point (30, 0, 40), at distance 50, becomes (10.8, 0,
// 14.4), at distance 18. A point between 18 and 20 stays where it is, and without a map or zone no
// point is moved.
engine::Vector3 TutorialAiBaseState::EscapeDeathZone(const engine::Vector3& point) const {
    MapBase* map = Map(StateMachine);
    if (!map || !map->DeathZoneCollider)
        return point;
    const float radius = map->DeathZoneCollider->localScale().x / 2;
    const float distance = engine::Vec::Magnitude(point);
    if (distance <= radius || distance == 0)
        return point;
    return point / distance * (kInsideZone * radius);
}

engine::Vector2 TutorialAiBaseState::MapSize() const {
    MapBase* map = Map(StateMachine);
    return map ? map->MapSize : engine::Vector2(0.0f);
}

void TutorialAiRoamingState::Enter() {
    ListenForDeath();
    if (StateMachine.AgentController)
        StateMachine.AgentController->EnableAgent();
    PickNewRandomPosition();
}

// Only stores the target; the agent gets it from a later Tick.
void TutorialAiRoamingState::PickNewRandomPosition() {
    if (!StateMachine.AgentController)
        return;
    _roamPoint = EscapeDeathZone(StateMachine.AgentController->GetRandomPosition());
    StateMachine.AgentController->TargetPosition = _roamPoint;
}

void TutorialAiRoamingState::Tick(float) {
    auto* agents = StateMachine.AgentController.Get();
    if (!agents)
        return;
    // On arrival this tick just picks the next point, and the agent is sent there on the following
    // one.
    if (engine::Vec::Distance(agents->transform().position(), agents->TargetPosition) <
        agents->ReachDistance)
        PickNewRandomPosition();
    else
        SetDestination(agents->TargetPosition);
    SetAnimation();
}

TutorialAiChaseEnemyState::TutorialAiChaseEnemyState(TutorialAiStateMachine& bot,
                                                     TutorialCharacterStateMachine* enemy,
                                                     float distance, std::string text)
    : TutorialAiBaseState(bot, std::move(text)), _enemy(enemy), _distance(distance) {}

void TutorialAiChaseEnemyState::Enter() {
    ListenForDeath();
    if (StateMachine.AgentController)
        StateMachine.AgentController->EnableAgent();
}

void TutorialAiChaseEnemyState::Tick(float) {
    if (!_enemy) {
        StateMachine.SwitchState(std::make_unique<TutorialAiRoamingState>(StateMachine));
        // Leaves at once, since the switch has replaced this state and there is no enemy to read.
        return;
    }
    const engine::Vector3 enemy = _enemy->transform().position();
    // The goal lies on the line from the enemy to the bot, _distance away from the enemy. With the
    // enemy at the origin and a distance of 4, a bot at (10, 0, 0) heads for (4, 0, 0), and one at
    // (2, 0, 0) backs off to the same point.
    const engine::Vector3 toBot =
        engine::Vec::Normalized(StateMachine.transform().position() - enemy);
    SetDestination(EscapeDeathZone(enemy + toBot * _distance));
    SetAnimation();
}

TutorialAiRunAwayFromClosestEnemyState::TutorialAiRunAwayFromClosestEnemyState(
    TutorialAiStateMachine& bot, TutorialCharacterStateMachine* enemy)
    : TutorialAiBaseState(bot, "Escape"), _enemy(enemy) {
    SetNewEscapePoint();
}

// Picks one of the map's four corners, then pulls it into the death zone's circle. On a 40 by 40
// map, a bot at (5, 0, 5) with the enemy at (10, 0, 10) shares its quadrant and is nearer the
// centre, so it takes the opposite corner (-20, 0, -20). With the enemy at (-10, 0, 10) it takes
// its own corner (20, 0, 20), as its distance of 7.1 is below 20. Farther out it takes a
// neighbouring corner, flipping z if the gap along x is the smaller one, else x.
void TutorialAiRunAwayFromClosestEnemyState::SetNewEscapePoint() {
    const engine::Vector2 size = MapSize();
    const float halfX = size.x / 2;
    const float halfZ = size.y / 2;
    const engine::Vector3 bot = StateMachine.transform().position();
    // A vanished enemy counts as standing on the bot, so the first case can't apply: the distances
    // are equal.
    const engine::Vector3 enemy = _enemy ? _enemy->transform().position() : bot;
    const float sx = Sign(bot.x);
    const float sz = Sign(bot.z);
    const bool sameQuadrant = Sign(enemy.x) == sx && Sign(enemy.z) == sz;
    engine::Vector3 point;
    if (sameQuadrant && engine::Vec::Magnitude(bot) < engine::Vec::Magnitude(enemy))
        point = {-halfX * sx, 0, -halfZ * sz};
    else if (engine::Vec::Magnitude(bot) < (halfX + halfZ) / 2)
        point = {halfX * sx, 0, halfZ * sz};
    else if (std::abs(bot.x - enemy.x) < std::abs(bot.z - enemy.z))
        point = {halfX * sx, 0, -halfZ * sz};
    else
        point = {-halfX * sx, 0, halfZ * sz};
    _escapePoint = EscapeDeathZone(point);
}

void TutorialAiRunAwayFromClosestEnemyState::Enter() {
    ListenForDeath();
    if (StateMachine.AgentController)
        StateMachine.AgentController->EnableAgent();
}

void TutorialAiRunAwayFromClosestEnemyState::Tick(float) {
    // A new point is chosen from the current positions only on arrival, so the bot doesn't change
    // its mind on the way there.
    if (engine::Vec::Distance(StateMachine.transform().position(), _escapePoint) < kReached)
        SetNewEscapePoint();
    SetDestination(_escapePoint);
    SetAnimation();
}

void TutorialAiSkillUseState::Enter() {
    ListenForDeath();
    auto* combat = StateMachine.CombatController.Get();
    // A skill that allows movement leaves the agent running towards its last destination; the
    // death listener is already in place by then.
    if (combat && combat->MovementActiveOnSkillUse)
        return;
    if (auto* agent = Agent(StateMachine))
        agent->SetVelocity(engine::Vector3(0.0f));
    if (StateMachine.AgentController)
        StateMachine.AgentController->DisableAgent();
}

void TutorialAiSkillUseState::Exit() {
    StopListeningForDeath();
    if (auto* combat = StateMachine.CombatController.Get())
        combat->MovementActiveOnSkillUse = false;
}

void TutorialAiFrozenState::Enter() {
    auto* creature = StateMachine.GlimmetController.Get();
    if (creature && creature->AnimationController)
        creature->AnimationController->Idle();
    // Without this a decision could move the bot out of the frozen state before the thaw.
    if (StateMachine.DecisionMaker)
        StateMachine.DecisionMaker->StopMakingDecisions();
    if (auto* agent = Agent(StateMachine))
        agent->SetVelocity(engine::Vector3(0.0f));
    if (StateMachine.AgentController)
        StateMachine.AgentController->DisableAgent();
}

// Registers no death listener, so further hits on a dead bot don't run the shutdown again through
// this state.
void TutorialAiDeadState::Enter() {
    StateMachine.OnDeath();
}

}  // namespace Glimmets::PvP::Tutorial

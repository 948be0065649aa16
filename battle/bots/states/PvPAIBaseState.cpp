/*
 * Gives the bot states their shared tools: the death watch, control of the agent and the walk
 * animation. States pair CheckDeath on entry with UncheckDeath on exit, and a reported death
 * replaces the current state with the dead one. The accessors look the bot's parts up on each call
 * and the helpers skip missing ones, so a state works on a bot that lacks some of them.
 */
#include "battle/bots/states/PvPAIBaseState.h"

#include <memory>

#include "battle/arena/MapBase.h"
#include "battle/bots/BotGeometry.h"
#include "battle/bots/PvPAIAgentController.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/bots/states/PvPAIHoldStates.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "engine/math/Vectors.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {

// The watch's callback captures this state, so it must be stopped before the state is destroyed,
// even if Exit never ran.
PvPAIBaseState::~PvPAIBaseState() {
    UncheckDeath();
}

void PvPAIBaseState::CheckDeath() {
    deathWatch_.Start(StateMachine.HealthController(), [this] { OnDeath(); });
}

void PvPAIBaseState::UncheckDeath() {
    deathWatch_.Stop();
}

void PvPAIBaseState::OnDeath() {
    StateMachine.SwitchState(std::make_unique<PvPAIDeadState>(StateMachine));
}

PvPAIAgentController* PvPAIBaseState::Agent() const {
    return StateMachine.AgentController.Get();
}

AIDecisionMaker* PvPAIBaseState::DecisionMaker() const {
    return StateMachine.DecisionMaker.Get();
}

PvPCharacterAnimationController* PvPAIBaseState::Animation() const {
    auto* glimmet = StateMachine.GlimmetController.Get();
    return glimmet ? glimmet->AnimationController.Get() : nullptr;
}

void PvPAIBaseState::EnableAgent() {
    if (auto* agent = Agent())
        agent->EnableAgent();
}

void PvPAIBaseState::StopAgent() {
    auto* agent = Agent();
    if (!agent)
        return;
    if (agent->Agent)
        agent->Agent->SetVelocity(engine::Vector3(0.0f));
    agent->DisableAgent();
}

void PvPAIBaseState::SetDestination(const engine::Vector3& point) {
    if (auto* agent = Agent())
        agent->SetDestination(point);
}

// EnableAgent reverses only the last step here; it does not start the decisions again.
void PvPAIBaseState::Halt() {
    if (auto* animation = Animation())
        animation->Idle();
    if (auto* maker = DecisionMaker())
        maker->StopMakingDecisions();
    StopAgent();
}

void PvPAIBaseState::SetAnimation() {
    auto* agent = Agent();
    auto* animation = Animation();
    if (!agent || !agent->Agent || !animation)
        return;
    // Whether the character is already moving goes in as well, because the start of a walk and its
    // continuation are separate animations.
    const auto step = BotGeometry::WalkAnimationFor(agent->Agent->velocity(), agent->Agent->speed(),
                                                    animation->IsMoving());
    switch (step.animation) {
        case BotGeometry::WalkAnimation::None:
            break;
        case BotGeometry::WalkAnimation::Idle:
            animation->Idle();
            break;
        case BotGeometry::WalkAnimation::StartMove:
            animation->StartMove();
            // Sampled only when the walk starts, not on every tick. A bot chasing this one reads
            // it in FindChasePos as its target's velocity.
            StateMachine.MovementVelocity = engine::Vec::Magnitude(agent->Agent->velocity());
            break;
        case BotGeometry::WalkAnimation::Move:
            animation->Move(step.blend);
            break;
    }
}

engine::Vector3 PvPAIBaseState::EscapeDeathZone(const engine::Vector3& position) const {
    auto* map = PvpPersistentSceneData::CurrentMap.Get();
    // Without a current map no radius is passed on.
    return BotGeometry::EscapeDeathZone(position, map ? map->DeathZoneRadius() : std::nullopt);
}

}  // namespace Glimmets::PvP

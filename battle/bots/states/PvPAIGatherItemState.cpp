/*
 * Keeps a bot moving around an object by choosing a random point at skill range, walking there and
 * choosing again on arrival. Each choice is also given to the decision maker as the desired
 * position.
 */
#include "battle/bots/states/PvPAIGatherItemState.h"

#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "engine/Random.h"
#include "engine/math/Vectors.h"

namespace Glimmets::PvP {
namespace {

constexpr float kArrival = 1;

}  // namespace

PvPAIGatherItemState::PvPAIGatherItemState(PvPAIStateMachine& machine, float skillRange,
                                           engine::Transform& item)
    : PvPAIBaseState(machine, "Gather"), Item(&item), _skillRange(skillRange) {}

void PvPAIGatherItemState::SetNewPosToBe() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    const engine::Vector3 direction = engine::Vec::Normalized(engine::Vector3(x, 0, z));
    // With a range of 5, direction (0.6, 0, 0.8) gives an offset of (3, 0, 4). If the object is
    // gone, the last point is kept.
    if (Item)
        _posToBe = Item->position() + direction * _skillRange;
    // Taking the bot's own height keeps height differences out of the arrival test.
    _posToBe.y = StateMachine.transform().position().y;
    if (auto* maker = DecisionMaker())
        maker->CurrentDesiredPosition = _posToBe;
}

void PvPAIGatherItemState::Enter() {
    CheckDeath();
    EnableAgent();
    SetNewPosToBe();
    SetDestination(_posToBe);
}

void PvPAIGatherItemState::Tick(float) {
    SetAnimation();
    if (engine::Vec::Distance(StateMachine.transform().position(), _posToBe) <= kArrival)
        SetNewPosToBe();
    SetDestination(_posToBe);
}

}  // namespace Glimmets::PvP

/*
 * Steers a bot through two phases: breaking treasure cases until a carrier is known, then fighting
 * that carrier, or running if the bot itself is the one. Two service events feed the state that
 * MakeDecision reads: a carrier change sets _wantedEnemy, and a case break can clear the focus.
 * After a stop, ResumeEvents checks the roster and the remembered case again. These fields must be
 * current before SubscribeEvents runs, because it uses them to choose its listeners.
 */
#include "battle/bots/decisions/AIDecisionMakerTreasureGameMode.h"

#include "battle/arena/Breakables.h"
#include "battle/arena/MapObject.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/math/Vectors.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP {

AIDecisionMakerTreasureGameMode::AIDecisionMakerTreasureGameMode(PvP::AIDecisionMaker& maker,
                                                                 PvP::PvPAIStateMachine& machine)
    : AIDecisionMakerGameModeHandler(maker, machine) {
    auto* locator = ServiceLocator::Instance();
    if (locator) {
        _carrierChangeEvent = locator->Get<TreasureCarrierCharacterChangeEvent>();
        _caseBreakEvent = locator->Get<TreasureCaseBreakEvent>();
    }
    _wantedEnemy = FindCarrier(false);
    // During construction this call resolves to this class's own override, as UnSubscribeEvents
    // does in the destructor.
    SubscribeEvents();
}

PvPCharacterStateMachine* AIDecisionMakerTreasureGameMode::FindCarrier(bool withBot) const {
    auto* machine = PvPAIStateMachine.Get();
    auto* service = machine ? machine->PvPControllerService.Get() : nullptr;
    auto* roster = service ? service->CombatController.Get() : nullptr;
    if (!roster)
        return nullptr;
    for (const auto& [id, character] : roster->AllPlayers)
        if (character && (withBot || character.Get() != machine) && character->CombatController &&
            character->CombatController->IsWantedCharacter)
            return character.Get();
    return nullptr;
}

// When the roster shows no marked carrier, the remembered one is kept.
void AIDecisionMakerTreasureGameMode::ResumeEvents() {
    // What changed while it was not listening: the marked carrier is the carrier, and a case
    // that broke meanwhile is no longer worth shooting at.
    if (auto* carrier = FindCarrier(true))
        _wantedEnemy = carrier;
    if (auto* focused = _breakableTreasureCase.Get(); focused && focused->IsBroken()) {
        if (auto* box = dynamic_cast<BreakableTreasureCase*>(focused); box && box->IsTarget)
            _targetCaseBroken = true;
        _breakableTreasureCase.Reset();
        _focusedTreasureCaseTransform.Reset();
        _isFocusedToTreasureCase = false;
    }
    SubscribeEvents();
}

AIDecisionMakerTreasureGameMode::~AIDecisionMakerTreasureGameMode() {
    UnSubscribeEvents();
}

void AIDecisionMakerTreasureGameMode::SubscribeEvents() {
    // A nonzero token means the listener exists, so repeated calls do not add a second one.
    if (_carrierChangeEvent && !_carrierToken)
        _carrierToken = _carrierChangeEvent->Subscribe(
            [this](PvPCharacterStateMachine* carrier) { OnCarrierChanged(carrier); },
            AIDecisionMaker.Get());
    // Case breaks matter only until a carrier is known or the target case is broken; after that no
    // listener is made.
    if (_caseBreakEvent && !_caseBreakToken && !_wantedEnemy && !_targetCaseBroken)
        _caseBreakToken = _caseBreakEvent->Subscribe(
            [this](TreasureCaseBreakInfo info) { OnCaseBroken(info); }, AIDecisionMaker.Get());
}

void AIDecisionMakerTreasureGameMode::UnSubscribeEvents() {
    if (_carrierChangeEvent && _carrierToken)
        _carrierChangeEvent->UnSubscribe(_carrierToken);
    if (_caseBreakEvent && _caseBreakToken)
        _caseBreakEvent->UnSubscribe(_caseBreakToken);
    // Zeroed tokens let SubscribeEvents register again and turn a second UnSubscribeEvents into a
    // no-op.
    _carrierToken = _caseBreakToken = 0;
}

// The carrier can be this bot, which is why MakeDecision tests for that before it treats
// _wantedEnemy as an opponent.
void AIDecisionMakerTreasureGameMode::OnCarrierChanged(PvPCharacterStateMachine* carrier) {
    _wantedEnemy = carrier;
}

void AIDecisionMakerTreasureGameMode::OnCaseBroken(const TreasureCaseBreakInfo& info) {
    if (_wantedEnemy || !_focusedTreasureCaseTransform)
        return;
    auto* broken = info.TreasureCase.Get();
    // Once the target case is broken, the flag keeps SubscribeEvents from listening for case
    // breaks again.
    if (broken && broken->IsTarget) {
        _targetCaseBroken = true;
        if (_caseBreakEvent && _caseBreakToken)
            _caseBreakEvent->UnSubscribe(_caseBreakToken);
        _caseBreakToken = 0;
    }
    if (broken && &broken->transform() == _focusedTreasureCaseTransform.Get()) {
        _focusedTreasureCaseTransform.Reset();
        _isFocusedToTreasureCase = false;
    }
}

void AIDecisionMakerTreasureGameMode::FocusNearestCase(const PvPAICombatState& s) {
    const engine::Vector3 from = PvPAIStateMachine->transform().position();
    float best = 99999;
    for (const auto& item : s.Collectables) {
        if (!item)
            continue;
        const float distance = engine::Vec::Distance(from, item->transform().position());
        // On equal distances the later item wins: with 8, 5 and 5 the third is taken.
        if (distance <= best) {
            best = distance;
            _breakableTreasureCase = item;
        }
    }
    // The focus is set only when there is none, so a nearer case that comes into sight does not
    // pull the bot away from the one it is heading for.
    if (!_focusedTreasureCaseTransform && _breakableTreasureCase) {
        _focusedTreasureCaseTransform = &_breakableTreasureCase->transform();
        _isFocusedToTreasureCase = true;
    }
}

void AIDecisionMakerTreasureGameMode::MakeDecision() {
    if (FrozenUnlessLocalAI(true) || PvPAIStateMachine->IsDead)
        return;
    auto& maker = *AIDecisionMaker;
    auto& bot = *PvPAIStateMachine;
    const PvPAICombatState s = maker.GetCombatState();
    // The peace is tested before evolving, so in this mode a bot does nothing but roam until it is
    // over.
    if (!maker.IsPeaceOver()) {
        maker.RandomRoam("RoamTH");
        return;
    }
    if (maker.TryEvolve())
        return;
    if (_wantedEnemy.Get() == &bot) {
        if (s.HasEnemies())
            maker.RunAway("EscWanted");
        else
            maker.RandomRoam("Roam THwanted");
        return;
    }
    if (auto* carrier = _wantedEnemy.Get()) {
        // The carrier is the target even when other enemies are closer. With nobody in sight
        // Combat is called without waiting for the attack interval; with enemies around, the bot
        // only positions itself until an attack is due.
        if (ShouldFlee() && s.HasEnemies())
            maker.RunAway("Esc NoHP");
        else if (!s.HasEnemies() || maker.IsTimeToAttack())
            maker.Combat(*carrier, s);
        else
            maker.CombatPositioning(*carrier);
        return;
    }
    // With no case in sight the earlier focus stays, and the bot keeps going for it.
    if (!s.Collectables.empty())
        FocusNearestCase(s);
    auto* focused = _focusedTreasureCaseTransform.Get();
    if (!focused) {
        maker.RandomRoam("Roam TH");
        return;
    }
    // While enemies are in sight and the attack interval is still running, the bot moves towards
    // the case without using a skill on it.
    if ((!s.HasEnemies() || maker.IsTimeToAttack()) &&
        maker.AttackToPosition({2, 1, 0}, *focused) >= 0)
        return;
    maker.AttackToItem(*focused);
}

}  // namespace Glimmets::PvP

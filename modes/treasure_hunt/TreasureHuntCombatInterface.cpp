/*
 * Keeps track of who holds the treasure and turns holding it into stars. A break of the target
 * case, a carrier's death and a reconnection lead to SetCarrierCharacter, which clears the
 * previous carrier, marks and announces the new one and starts CountStars; that routine adds
 * stars, refreshes the scoreboard and sends score messages. Revives go there only to clear. The
 * elements hold the carrier flag and the star counts, and IsGameEnd blocks further carrier changes
 * and sends.
 */
#include "modes/treasure_hunt/TreasureHuntCombatInterface.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/interfaces/Skill.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/Log.h"
#include "engine/routine/FrameWait.h"
#include "engine/tween/Tweens.h"
#include "modes/framework/CreatureSprites.h"
#include "modes/framework/HudWidgets.h"
#include "online/transport/TransportEvents.h"

namespace Glimmets::PvP::UI {

void TreasureHuntCombatInterface::OnInit() {
    Listen<GlimmetDeadEvent>([this](GlimmetDeathInfo info) { OnGlimmetDead(info); },
                             Until::Destroyed);
    Listen<GlimmetReviveEvent>(
        [this](PvPCharacterStateMachine* c) { SetCarrierCharacter(elements_.Find(c), false); },
        Until::Destroyed);
    Listen<TreasureCaseBreakEvent>(
        [this](TreasureCaseBreakInfo info) { OnTreasureCaseBreak(info); }, Until::Destroyed);
    HandleMessage<SocketCommand>("eg", "SOCKET (eg): ", [this](const SocketCommand&) {
        IsGameEnd = true;
        CloseUI();
    });
    ListenToMessages(Until::Destroyed);

    elements_.Build(Characters(), Player(), Indicators);
    MarkTargetCase();
    const auto* start = StartMessage();
    // The clock is set before the timer starts because the timer's callback reads its text;
    // without a start message it is set to 0.
    clock_.SetCountdownTime(start ? static_cast<float>(start->roundTime) : 0);
    _roundTimer = RoundClock::StartTimer(
        *this, [this] { HudWidgets::SetText(_roundCountDown, clock_.BaseText()); });
    IsGameEnd = false;
}

void TreasureHuntCombatInterface::MarkTargetCase() {
    const auto* start = StartMessage();
    if (!start || start->targets.empty()) {
        engine::Log::Error("TreasureHunt: the start message names no target case");
        return;
    }
    // Only the first target is read, and its id serves as an index: with three cases, 0 to 2 pass,
    // while -1, 3 or an empty slot is logged and marks nothing.
    int index = start->targets[0].id;
    if (index < 0 || index >= static_cast<int>(TreasureCases.size()) || !TreasureCases[index]) {
        engine::Log::Error("TreasureHunt: no treasure case " + std::to_string(index));
        return;
    }
    TreasureCases[index]->IsTarget = true;
}

TreasureHuntInterfaceElement* TreasureHuntCombatInterface::Carrier() const {
    TreasureHuntInterfaceElement* carrier = nullptr;
    elements_.ForEach([&](TreasureHuntInterfaceElement& element) {
        if (element.IsTarget)
            carrier = &element;
    });
    return carrier;
}

void TreasureHuntCombatInterface::SetCarrierCharacter(TreasureHuntInterfaceElement* element,
                                                      bool isCarrier) {
    if (IsGameEnd || !element)
        return;
    auto* character = element->AppendedCharacter.Get();
    // Clearing and a failed marking share this branch. If the character meant to carry is missing
    // or dead, its element is cleared and SetRandomCarrier looks for another.
    if (!isCarrier || !character || character->IsDead) {
        element->SetTarget(false);
        StopRoutine(element->StarRoutine);
        if (isCarrier)
            SetRandomCarrier();
        return;
    }
    // The old carrier is cleared through the branch above, which also stops its star routine;
    // otherwise two elements would be flagged and both would earn.
    if (auto* previous = Carrier(); previous && previous != element)
        SetCarrierCharacter(previous, false);
    element->SetTarget(true);
    UpdateTargetUI(*character);
    // Marking the current carrier again arrives here with its routine still running, and a second
    // one beside it would double its stars.
    StopRoutine(element->StarRoutine);
    element->StarRoutine = StartRoutine(CountStars(element));
    if (auto* locator = ServiceLocator::Instance())
        if (auto* change = locator->Get<TreasureCarrierCharacterChangeEvent>())
            change->Fire(character);
}

// No random draw is made: the pick is whatever FirstLivingInSharedOrder returns. If it returns
// null, the error is logged and no carrier is set.
void TreasureHuntCombatInterface::SetRandomCarrier() {
    if (auto* character = FirstLivingInSharedOrder())
        SetCarrierCharacter(elements_.Find(character), true);
    else
        engine::Log::Error("RandomSelectNotWorking");
}

engine::Routine TreasureHuntCombatInterface::CountStars(TreasureHuntInterfaceElement* element) {
    // The condition is tested again after each wait, so losing the treasure or dying ends the
    // earning. The first star comes before the first wait: carrying for 2.5 seconds gives stars at
    // 0, 1 and 2 seconds, three in all. The element must stay in place in memory while this runs.
    while (element->IsTarget && element->AppendedCharacter && !element->AppendedCharacter->IsDead) {
        element->StarCount += 1;
        UpdateScoreBoard();
        SendServerScoreMessage(*element);
        co_await engine::WaitSeconds(1);
    }
}

void TreasureHuntCombatInterface::OnTreasureCaseBreak(const TreasureCaseBreakInfo& info) {
    auto* breaker = info.KillerGlimmet.Get();
    if (info.TreasureCase && info.TreasureCase->IsTarget && breaker) {
        MakeImmune(breaker);
        if (auto* element = elements_.Find(breaker)) {
            SendServerTakeMessage(*element);
            SetCarrierCharacter(element, true);
        }
    }
    // A break of any case sets this, target or not. It comes last so that the announcement made
    // above still reads the earlier value.
    if (_targetIndicator)
        _targetIndicator->TreasureCaseIsBreak = true;
}

void TreasureHuntCombatInterface::OnGlimmetDead(const GlimmetDeathInfo& info) {
    auto* dead = elements_.Find(info.DeadGlimmet.Get());
    if (!dead || !dead->IsTarget)
        return;
    MakeImmune(info.KillerGlimmet.Get());
    // The dead carrier is cleared before a successor is sought. A killer without an element leaves
    // the choice to SetRandomCarrier, and so does a dead killer, by way of SetCarrierCharacter.
    SetCarrierCharacter(dead, false);
    if (auto* killer = elements_.Find(info.KillerGlimmet.Get()))
        SetCarrierCharacter(killer, true);
    else
        SetRandomCarrier();
}

void TreasureHuntCombatInterface::MakeImmune(PvPCharacterStateMachine* character) {
    if (character && character->CombatController)
        character->CombatController->SetImmunity(1, character->ImmunityParticle.Get());
}

void TreasureHuntCombatInterface::SendServerTakeMessage(
    const TreasureHuntInterfaceElement& breaker) {
    if (IsGameEnd || !breaker.AppendedCharacter)
        return;
    TreasureHuntTakeMessage message;
    message.u = breaker.AppendedCharacter->Id;
    Send(Json::Serialize(message));
}

void TreasureHuntCombatInterface::SendServerScoreMessage(
    const TreasureHuntInterfaceElement& carrier) {
    if (IsGameEnd || !carrier.AppendedCharacter)
        return;
    TreasureHuntScoreMessage message;
    message.u = carrier.AppendedCharacter->Id;
    Send(Json::Serialize(message));
}

void TreasureHuntCombatInterface::UpdateTargetUI(const PvPCharacterStateMachine& carrier) {
    if (_targetIndicator)
        _targetIndicator->SetTargetIndicator(CreatureSprites::TargetIndicator(carrier),
                                             CreatureSprites::GlimmetName(carrier));
    HudWidgets::SetActive(_roundPanel, false);
    if (_targetsPanel) {
        _targetsPanel->SetActive(true);
        _targetsPanel->transform().SetLocalScale(engine::Vector3(0.0f));
        engine::Tweens::Scale(_targetsPanel->transform(), 1.0f, 0.4f);
    }
    engine::Tweens::DelayedCall(*this, 2.0f, [this] {
        if (_targetsPanel) {
            engine::Tweens::Kill(_targetsPanel->transform());
            _targetsPanel->SetActive(false);
        }
        HudWidgets::SetActive(_roundPanel, true);
    });
}

void TreasureHuntCombatInterface::UpdateScoreBoard() {
    UpdateStarScoreboard(modePlayerScoreItem.Get(), modeBestScoreItem.Get(),
                         elements_.Player() ? elements_.Player()->StarCount : 0,
                         BestEnemyStars(elements_));
}

void TreasureHuntCombatInterface::CloseUI() {
    // The timer goes first, since a later tick would overwrite the 0 with the clock's text.
    _roundTimer.Kill();
    HudWidgets::SetText(_roundCountDown, "0");
    HudWidgets::SetActive(_roundPanel, false);
    HudWidgets::SetActive(_targetsPanel, false);
}

// The carrier is marked first and the server's totals are written afterwards, so they replace the
// local counts. This mode takes its stars from the score's bounty field.
void TreasureHuntCombatInterface::OnReconnection(const RoomInfoCommand& reply) {
    if (!reply.targets.empty())
        if (auto* carrier = elements_.FindById(reply.targets[0].cu))
            SetCarrierCharacter(carrier, true);
    ForEachScore(reply, [this](const BattleScore& score) {
        if (auto* element = elements_.FindById(score.user->id))
            element->UpdateStarTotalStar(score.bounty);
    });
    UpdateScoreBoard();
}

// True selects the unavailable visual and false the available one; joysticks without a skill are
// skipped.
void TreasureHuntCombatInterface::SkillDeactivate(bool IsActive) {
    auto* service = Service();
    auto* ui = service ? service->UIController.Get() : nullptr;
    if (!ui)
        return;
    for (const auto& joystick : ui->SkillJoysticks) {
        auto* skill = joystick ? joystick->Skill.Get() : nullptr;
        if (!skill)
            continue;
        if (IsActive)
            skill->NonAvailableSkillVisual();
        else
            skill->AvailableSkillVisual();
    }
}

}  // namespace Glimmets::PvP::UI

/*
 * Implements the tutorial steps as event-driven states: a step's Enter sets the helper text and
 * adds listeners, and one of those callbacks reports analytics and switches to the next step. The
 * skill steps share one base flow and differ in a small data record plus a few overrides. After
 * the first skill, a remote switch chooses between the evolve step and the second skill, and both
 * lead to the dummy fight. The bot fight ends by opening the end panel instead of switching state.
 * Scene objects are reached through the step machine and mostly null-checked, so a missing one
 * skips its own part.
 */
#include "tutorial/flow/TutorialStates.h"

#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "hud/EvolutionButton.h"
#include "online/config/RemoteConfig.h"
#include "tutorial/bot/TutorialAiStateMachine.h"
#include "tutorial/characters/TutorialCharacterHealthController.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/dummy/PractiseDummyStateMachine.h"
#include "tutorial/flow/TutorialCollectable.h"
#include "tutorial/flow/TutorialController.h"
#include "tutorial/joysticks/TutorialEvolveButton.h"
#include "tutorial/joysticks/TutorialTargetingJoystick.h"
#include "tutorial/player/TutorialPlayerStateMachine.h"
#include "tutorial/player/TutorialPlayerStates.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/scene/TutorialMapController.h"
#include "tutorial/scene/TutorialSceneHolders.h"
#include "tutorial/scene/TutorialUIController.h"
#include "tutorial/skills/TutorialSkill.h"

namespace Glimmets::PvP::Tutorial {
namespace {

TutorialPlayerStateMachine* Player(const TutorialController& steps) {
    return steps.MapController ? steps.MapController->Player.Get() : nullptr;
}

TutorialCharacterHealthController* Health(TutorialCharacterStateMachine* character) {
    auto* combat = character ? character->CombatController.Get() : nullptr;
    return combat ? combat->CharacterHealthController.Get() : nullptr;
}

// Clears the lock on one entry of the player's skill set. A negative index, as the basic attack
// passes with -1, an index past the end or an empty entry changes nothing; the size is cast to int
// so that -1 compares as a signed value.
void ClearAutoUseLock(const TutorialController& steps, int index) {
    auto* player = Player(steps);
    auto* creature = player ? player->GlimmetController.Get() : nullptr;
    if (creature && index >= 0 && index < static_cast<int>(creature->Skills.size()) &&
        creature->Skills[index])
        creature->Skills[index]->AutoUseLock = false;
}

TutorialAssistantController* Assistant(const TutorialController& steps) {
    return steps.AssistantController.Get();
}

// Subscribes the step's two handlers to a start and an end event.
template <class Start, class End>
std::pair<engine::ListenerToken, engine::ListenerToken> Listen(const engine::Ref<Start>& start,
                                                               const engine::Ref<End>& end,
                                                               std::function<void()> onStart,
                                                               std::function<void()> onEnd,
                                                               const engine::Object* owner) {
    // Both handlers ignore the event's bool. A null event yields token 0, and StopListening skips
    // null events.
    engine::ListenerToken a = start ? start->Subscribe([onStart](bool) { onStart(); }, owner) : 0;
    engine::ListenerToken b = end ? end->Subscribe([onEnd](bool) { onEnd(); }, owner) : 0;
    return {a, b};
}

template <class Start, class End>
void StopListening(const engine::Ref<Start>& start, const engine::Ref<End>& end,
                   engine::ListenerToken a, engine::ListenerToken b) {
    if (start)
        start->UnSubscribe(a);
    if (end)
        end->UnSubscribe(b);
}

}  // namespace

// Step 1.

void TutorialMoveState::Enter() {
    StateMachine.SetHelperText(StateMachine.Texts.Move);
    if (auto* player = Player(StateMachine))
        player->SwitchState(std::make_unique<TutorialPlayerFreeRoamState>(*player));
    if (auto* pills = StateMachine.CollectableController.Get()) {
        // The target for OnCollected, which compares its running count with this number.
        _totalCollectableCount = static_cast<int>(pills->Collectables.size());
        for (const auto& pill : pills->Collectables)
            if (pill)
                _pillTokens.emplace_back(
                    pill.Get(), pill->OnCollected.Add([this] { OnCollected(); }, &StateMachine));
    }
    std::tie(_moveStartToken, _moveEndToken) = Listen(
        StateMachine.MoveStartEvent, StateMachine.MoveEndEvent,
        [this] {
            ShowMoveAssist(false);
            if (StateMachine.AnalyticsController)
                StateMachine.AnalyticsController->OnMovementButtonClicked();
        },
        [this] { ShowMoveAssist(true); }, &StateMachine);
    // The hint is visible from the start, hides while the player moves and returns whenever a move
    // ends.
    ShowMoveAssist(true);
}

void TutorialMoveState::Exit() {
    // The pairs hold plain engine objects, so each is cast back to reach its listener list; a
    // reference that has become null fails the cast and is skipped.
    for (const auto& [pill, token] : _pillTokens)
        if (auto* collectable = dynamic_cast<TutorialCollectable*>(pill.Get()))
            collectable->OnCollected.Remove(token);
    _pillTokens.clear();
    StopListening(StateMachine.MoveStartEvent, StateMachine.MoveEndEvent, _moveStartToken,
                  _moveEndToken);
    ShowMoveAssist(false);
}

void TutorialMoveState::ShowMoveAssist(bool shown) {
    auto* assistant = Assistant(StateMachine);
    if (assistant && assistant->MoveAssist)
        assistant->MoveAssist->SetActive(shown);
}

// A pill fires once at most, so the count rises by one per pill. With 3 pills, counts 1 and 2 stay
// in this step and count 3 starts the basic attack step.
void TutorialMoveState::OnCollected() {
    ++_collectedCollectableCount;
    if (StateMachine.AnalyticsController)
        StateMachine.AnalyticsController->OnPillCollected();
    if (_collectedCollectableCount == _totalCollectableCount)
        StateMachine.SwitchState(std::make_unique<TutorialAutoAttackState>(StateMachine));
}

// Steps 2, 3 and 4a.

void TutorialSkillStepState::Enter() {
    // Happens at entry, so a skill's lock is lifted only when its own step begins. The basic
    // attack step passes -1 and unlocks nothing.
    ClearAutoUseLock(StateMachine, _data.UnlockSkillIndex);
    // Text is a pointer to a member of TutorialTexts, so the step's data picks which string of the
    // machine's texts is shown.
    StateMachine.SetHelperText(StateMachine.Texts.*_data.Text);
    _damageDoneEvent = FindService<TutorialDamageDoneEvent>();
    if (_damageDoneEvent)
        _damageToken = _damageDoneEvent->Subscribe(
            [this](TutorialDamageData damage) { OnDamage(damage); }, &StateMachine);
    // The override picks the event pair, while the tokens stay in this base so that
    // StopListeningToOrders can hand them back at exit.
    std::tie(_orderStartToken, _orderEndToken) = ListenToOrders();
    // Starts the first wait right away, so a player who gives no order sees the hint 1.5 s after
    // entry.
    ArmHint();
    if (auto* joystick = Joystick())
        joystick->SetState(TutorialTargetingJoystickState::OnUse);
}

void TutorialSkillStepState::Exit() {
    if (_damageDoneEvent)
        _damageDoneEvent->UnSubscribe(_damageToken);
    StopListeningToOrders();
    // Killed before hiding: the delayed call belongs to the step machine and would outlive this
    // step, showing the hint again during the next one.
    _helperTween.Kill();
    HideHint();
    if (auto* joystick = Joystick())
        joystick->SetState(TutorialTargetingJoystickState::Activated);
}

// Ends the step on the first damage report of the step's skill type; other types are ignored. The
// primary step, for example, lets a Basic hit pass and finishes on a Primary one.
void TutorialSkillStepState::OnDamage(const TutorialDamageData& damage) {
    if (_done || damage.SkillType != _data.Skill)
        return;
    // Set before Done, which switches state, so further reports from the same skill cannot advance
    // the tutorial twice. Nothing here touches the step after Done.
    _done = true;
    Done();
}

// An order in progress means the player is no longer hesitating, so both the pending and the
// visible hint go away.
void TutorialSkillStepState::OnOrderStart() {
    _helperTween.Kill();
    HideHint();
}

// The wait begins anew after each order. If the order's hit ends the step, Exit cancels this wait.
void TutorialSkillStepState::OnOrderEnd() {
    ArmHint();
}

// Restarts the hint delay; killing the old call first keeps at most one pending. If an order ends
// at 10.0 s the hint is due at 11.5 s, but an order starting at 11.0 s cancels it, and one ending
// at 12.0 s moves it to 13.5 s.
void TutorialSkillStepState::ArmHint() {
    _helperTween.Kill();
    engine::GameObject* hint = Hint();
    if (!hint)
        return;
    // The callback captures this reference rather than the step, so it does not depend on the
    // step's lifetime, and it tests the reference again when it fires.
    engine::Ref<engine::GameObject> shown = hint;
    _helperTween = engine::Tweens::DelayedCall(
        StateMachine, kHintDelay,
        [shown] {
            if (shown)
                shown->SetActive(true);
        },
        true);
}

void TutorialSkillStepState::HideHint() {
    if (engine::GameObject* hint = Hint())
        hint->SetActive(false);
}

// Maps the step's JoystickIndex to a control: -1 gives the basic-attack joystick, 0 and 1 give
// SkillJoysticks[0] and [1]. An index past the end gives null, which Enter and Exit skip. The
// negative case must be handled before the cast to size_t, where -1 would become a huge value.
TutorialTargetingJoystick* TutorialSkillStepState::Joystick() const {
    auto* service = StateMachine.TutorialControllerService.Get();
    auto* ui = service ? service->UIController.Get() : nullptr;
    if (!ui)
        return nullptr;
    if (_data.JoystickIndex < 0)
        return ui->AutoAttackJoystick.Get();
    const auto index = static_cast<std::size_t>(_data.JoystickIndex);
    return index < ui->SkillJoysticks.size() ? ui->SkillJoysticks[index].Get() : nullptr;
}

// The two -1 values mean that no skill is unlocked and that the basic-attack joystick is used.
TutorialAutoAttackState::TutorialAutoAttackState(TutorialController& machine)
    : TutorialSkillStepState(machine, {&TutorialTexts::AutoAttack, SkillType::Basic, -1, -1}) {}

void TutorialAutoAttackState::Done() {
    if (StateMachine.AnalyticsController)
        StateMachine.AnalyticsController->OnBasicAttack();
    StateMachine.SwitchState(std::make_unique<TutorialPrimarySkillState>(StateMachine));
}

std::pair<engine::ListenerToken, engine::ListenerToken> TutorialAutoAttackState::ListenToOrders() {
    return Listen(
        StateMachine.BasicAttackOrderStartEvent, StateMachine.BasicAttackOrderEndEvent,
        [this] { OnOrderStart(); }, [this] { OnOrderEnd(); }, &StateMachine);
}

void TutorialAutoAttackState::StopListeningToOrders() {
    StopListening(StateMachine.BasicAttackOrderStartEvent, StateMachine.BasicAttackOrderEndEvent,
                  _orderStartToken, _orderEndToken);
}

engine::GameObject* TutorialAutoAttackState::Hint() const {
    auto* assistant = Assistant(StateMachine);
    return assistant ? assistant->BasicAttackAssist.Get() : nullptr;
}

// Both indices are 0: the entry unlocks Skills[0] and opens SkillJoysticks[0], and a Primary hit
// finishes the step.
TutorialPrimarySkillState::TutorialPrimarySkillState(TutorialController& machine)
    : TutorialSkillStepState(machine, {&TutorialTexts::PrimarySkill, SkillType::Primary, 0, 0}) {}

void TutorialPrimarySkillState::Done() {
    if (StateMachine.AnalyticsController)
        StateMachine.AnalyticsController->OnPrimarySkillUsed();
    // The switch is read when the step ends, so its value at that moment decides the branch.
    // Either branch continues to TutorialDummyFightState.
    if (RemoteConfig::GetInstance().GetRemoteBoolValue("player_evolve_active"))
        StateMachine.SwitchState(std::make_unique<TutorialEvolveState>(StateMachine));
    else
        StateMachine.SwitchState(std::make_unique<TutorialSecondarySkillState>(StateMachine));
}

std::pair<engine::ListenerToken, engine::ListenerToken>
TutorialPrimarySkillState::ListenToOrders() {
    return Listen(
        StateMachine.PrimarySkillOrderStartEvent, StateMachine.PrimarySkillOrderEndEvent,
        [this] { OnOrderStart(); }, [this] { OnOrderEnd(); }, &StateMachine);
}

void TutorialPrimarySkillState::StopListeningToOrders() {
    StopListening(StateMachine.PrimarySkillOrderStartEvent, StateMachine.PrimarySkillOrderEndEvent,
                  _orderStartToken, _orderEndToken);
}

engine::GameObject* TutorialPrimarySkillState::Hint() const {
    auto* assistant = Assistant(StateMachine);
    return assistant ? assistant->PrimarySkillAssist.Get() : nullptr;
}

// Both indices are 1, pairing Skills[1] with SkillJoysticks[1]; a Secondary hit finishes the step.
TutorialSecondarySkillState::TutorialSecondarySkillState(TutorialController& machine)
    : TutorialSkillStepState(machine,
                             {&TutorialTexts::SecondarySkill, SkillType::Secondary, 1, 1}) {}

void TutorialSecondarySkillState::Done() {
    if (StateMachine.AnalyticsController)
        StateMachine.AnalyticsController->OnSecondarySkillUsed();
    StateMachine.SwitchState(std::make_unique<TutorialDummyFightState>(StateMachine));
}

std::pair<engine::ListenerToken, engine::ListenerToken>
TutorialSecondarySkillState::ListenToOrders() {
    return Listen(
        StateMachine.SecondarySkillOrderStartEvent, StateMachine.SecondarySkillOrderEndEvent,
        [this] { OnOrderStart(); }, [this] { OnOrderEnd(); }, &StateMachine);
}

void TutorialSecondarySkillState::StopListeningToOrders() {
    StopListening(StateMachine.SecondarySkillOrderStartEvent,
                  StateMachine.SecondarySkillOrderEndEvent, _orderStartToken, _orderEndToken);
}

engine::GameObject* TutorialSecondarySkillState::Hint() const {
    auto* assistant = Assistant(StateMachine);
    return assistant ? assistant->SecondarySkillAssist.Get() : nullptr;
}

// Step 4b.

void TutorialEvolveState::Enter() {
    // The button is reached through a static instance rather than the step machine, and Exit looks
    // it up again the same way.
    auto* wrapper = TutorialEvolveButton::instance;
    if (wrapper)
        wrapper->ShowButton();
    // The text has to match how the button becomes available, which the remote switch decides: by
    // cooldown when it is on, by points when it is off.
    StateMachine.SetHelperText(
        RemoteConfig::GetInstance().GetRemoteBoolValue("evolve_button_activated_with_cooldown")
            ? StateMachine.Texts.EvolveWithCooldown
            : StateMachine.Texts.EvolveWithPoints);
    // The tap itself ends the step; nothing here waits for the evolution to finish.
    if (wrapper && wrapper->EvolutionButton)
        _tapToken = wrapper->EvolutionButton->OnClickEvolution.Add(
            [this] {
                StateMachine.SwitchState(std::make_unique<TutorialDummyFightState>(StateMachine));
            },
            &StateMachine);
}

void TutorialEvolveState::Exit() {
    auto* wrapper = TutorialEvolveButton::instance;
    if (wrapper && wrapper->EvolutionButton)
        wrapper->EvolutionButton->OnClickEvolution.Remove(_tapToken);
}

// Step 5.

void TutorialDummyFightState::Enter() {
    // Index 2 is the last of the three skills in a form, and no earlier step clears its lock.
    ClearAutoUseLock(StateMachine, 2);
    StateMachine.SetHelperText(StateMachine.Texts.DummyFight);
    auto* dummy =
        StateMachine.MapController ? StateMachine.MapController->PractiseDummy.Get() : nullptr;
    // The listener is added before the dummy becomes vulnerable below, so the killing blow cannot
    // come before anyone is listening for it.
    if (auto* health = Health(dummy))
        _deathToken = health->OnDeath.Add([this] { OnDummyDeath(); }, &StateMachine);
    // IsVulnerable belongs to the dummy's own combat controller type, so the general controller is
    // asked for that type and a null result is skipped.
    auto* combat = dummy && dummy->CombatController
                       ? dummy->CombatController->GetType<PractiseDummyCombatController>()
                       : nullptr;
    if (combat)
        combat->IsVulnerable = true;
}

void TutorialDummyFightState::Exit() {
    auto* dummy =
        StateMachine.MapController ? StateMachine.MapController->PractiseDummy.Get() : nullptr;
    if (auto* health = Health(dummy))
        health->OnDeath.Remove(_deathToken);
}

// Passes the death on to the dummy's state machine before the switch. MapController is used
// unchecked because this listener is added only when the dummy was reached through it.
void TutorialDummyFightState::OnDummyDeath() {
    if (auto* dummy = StateMachine.MapController->PractiseDummy.Get())
        dummy->OnDeath();
    if (StateMachine.AnalyticsController)
        StateMachine.AnalyticsController->OnDummyKilled();
    StateMachine.SwitchState(std::make_unique<TutorialBotFightState>(StateMachine));
}

// Step 6.

void TutorialBotFightState::Enter() {
    _damageDoneEvent = FindService<TutorialDamageDoneEvent>();
    StateMachine.SetHelperText(StateMachine.Texts.BotFight);
    auto* map = StateMachine.MapController.Get();
    auto* bot = map ? map->Bot.Get() : nullptr;
    if (auto* health = Health(bot))
        _deathToken = health->OnDeath.Add([this] { OnBotDeath(); }, &StateMachine);
    // Called after the death listener is in place and before damage is watched, so the listener is
    // already there when the bot enters play.
    if (map)
        map->InstantiateBot();
    if (_damageDoneEvent)
        _damageToken = _damageDoneEvent->Subscribe(
            [this](TutorialDamageData damage) { OnDamage(damage); }, &StateMachine);
}

void TutorialBotFightState::Exit() {
    auto* bot = StateMachine.MapController ? StateMachine.MapController->Bot.Get() : nullptr;
    if (auto* health = Health(bot))
        health->OnDeath.Remove(_deathToken);
    if (_damageDoneEvent)
        _damageDoneEvent->UnSubscribe(_damageToken);
}

// Reports the kill and the end of the tutorial, then opens the panel. The state is not switched,
// so its listeners stay attached until the scene goes away.
void TutorialBotFightState::OnBotDeath() {
    if (auto* analytics = StateMachine.AnalyticsController.get()) {
        analytics->OnEnemyGlimmetDead();
        analytics->OnTutorialFinish();
    }
    StateMachine.InitializeTutorialEndPanel();
}

void TutorialBotFightState::OnDamage(const TutorialDamageData& damage) {
    // Only the bot's damage counts: the report of the dummy's killing blow follows this step's
    // entry in the same hit.
    auto* bot = StateMachine.MapController ? StateMachine.MapController->Bot.Get() : nullptr;
    // Converting to the interface pointer lets the bot be compared with the damage taker by
    // identity.
    const ITutorialDamageable* enemy = bot ? bot->CombatController.Get() : nullptr;
    if (!enemy || damage.DamageTaker != enemy || _enemyDamaged)
        return;
    // Latches the first hit, so analytics gets one damage report for the whole fight however many
    // hits follow.
    _enemyDamaged = true;
    if (StateMachine.AnalyticsController)
        StateMachine.AnalyticsController->OnEnemyGlimmetDamageTaken();
}

}  // namespace Glimmets::PvP::Tutorial

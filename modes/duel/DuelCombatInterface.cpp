/*
 * Scores a duel by counting kills per side. Each credited death goes to the killer's element,
 * which lights a pip and at the third kill calls back to end the battle; the countdown running out
 * ends it by comparing the counts. OnInit binds both sides before it starts the countdown, and a
 * reconnection overwrites the counts with those in the reply.
 */
#include "modes/duel/DuelCombatInterface.h"

#include <ctime>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "modes/framework/CreatureSprites.h"

namespace Glimmets::PvP::UI {
namespace {

// Formats in UTC, not local time. A four-digit year gives 19 characters, which fit the buffer with
// the terminator.
std::string DateTimeText(std::chrono::system_clock::time_point time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

void DuelCombatInterface::DuelGlimmetInterfaceElement::SetPlayer(
    PvPCharacterStateMachine& character) {
    AppendedCharacter = &character;
    if (ProfileImage)
        ProfileImage->SetSprite(CreatureSprites::Profile(character));
}

// The count before the kill is the index of the pip: the first kill lights pip 0, the third lights
// pip 2, raises the count to 3 and calls win.
void DuelCombatInterface::DuelGlimmetInterfaceElement::OnKill(const std::function<void()>& win) {
    SetKillImage(KillCount);
    KillCount += 1;
    if (KillCount > 2)
        win();
}

// An index outside the list or an empty slot lights nothing, so a count may exceed the number of
// pips.
void DuelCombatInterface::DuelGlimmetInterfaceElement::SetKillImage(int index) {
    if (index >= 0 && index < static_cast<int>(KillImages.size()) && KillImages[index])
        KillImages[index]->gameObject().SetActive(true);
}

void DuelCombatInterface::DuelGlimmetInterfaceElement::OnKillReconnection(int killCount) {
    for (int i = 0; i < killCount; ++i)
        SetKillImage(i);
    // Set rather than added, so repeating the same reply does not double the score. After a count
    // of 2, the next kill lights pip 2 and wins.
    KillCount = killCount;
}

void DuelCombatInterface::OnAwake() {
    if (!CountdownController)
        return;
    if (CountdownController->TimerText)
        CountdownController->TimerText->SetText(static_cast<float>(_countdownInSeconds));
    // The token is kept because OnDestroyed needs it to take this listener off again.
    finishToken_ =
        CountdownController->OnCountdownFinish.Add([this] { OnCountdownFinish(); }, this);
}

void DuelCombatInterface::OnDestroyed() {
    if (CountdownController)
        CountdownController->OnCountdownFinish.Remove(finishToken_);
}

void DuelCombatInterface::OnInit() {
    const auto* start = StartMessage();
    _countdownInSeconds = start ? start->roundTime : 0;
    if (start)
        engine::Log::Info("Round ends at: " + DateTimeText(start->roundEndsAt));
    engine::Log::Info("Countdown in seconds: " + std::to_string(_countdownInSeconds));
    Listen<GlimmetDeadEvent>([this](GlimmetDeathInfo info) { OnGlimmetDead(info); },
                             Until::Destroyed);
    if (CountdownController && CountdownController->TimerText)
        CountdownController->TimerText->SetText(static_cast<float>(_countdownInSeconds));

    _playerInterfaceElement.SetPlayer(*Player());
    const auto& characters = Characters();
    // Needs a non-empty roster. With two characters one end is the player and the other the
    // opponent; if the player is the only one, both ends are the same and the enemy side stays
    // unbound.
    for (const auto* end : {&characters.front(), &characters.back()}) {
        if (*end && !IsPlayer(end->Get())) {
            _enemyInterfaceElement.SetPlayer(**end);
            break;
        }
    }
    if (CountdownController)
        CountdownController->StartCountdown(_countdownInSeconds);
}

void DuelCombatInterface::OnGlimmetDead(const GlimmetDeathInfo& info) {
    auto* killer = info.KillerGlimmet.Get();
    if (!killer || killer == info.DeadGlimmet.Get())
        return;
    // Overwritten at each credited kill, so when the third kill calls GlimmetWin it tells which
    // side made that kill. Any killer but the player counts for the enemy side.
    _isWon = killer == _playerInterfaceElement.AppendedCharacter.Get();
    auto& element = _isWon ? _playerInterfaceElement : _enemyInterfaceElement;
    element.OnKill([this] { GlimmetWin(); });
}

void DuelCombatInterface::GlimmetWin() {
    EndBattle(_isWon ? 1 : 2);
    // OnCountdownFinish reports a result of its own, so the clock is stopped once a side has won.
    if (CountdownController)
        CountdownController->StopCountdown();
}

void DuelCombatInterface::OnCountdownFinish() {
    // Only a strict lead gives 1; equal counts, such as 1 to 1, give 2.
    EndBattle(_playerInterfaceElement.KillCount > _enemyInterfaceElement.KillCount ? 1 : 2);
}

void DuelCombatInterface::EndBattle(int result) {
    if (OnBattleEnd)
        OnBattleEnd(result);
}

void DuelCombatInterface::OnReconnection(const RoomInfoCommand& reply) {
    // Scores are matched to sides by user id, so their order in the reply does not matter.
    ForEachScore(reply, [this](const BattleScore& score) {
        int id = score.user->id;
        for (auto* element : {&_playerInterfaceElement, &_enemyInterfaceElement})
            if (element->AppendedCharacter && element->AppendedCharacter->Id == id)
                element->OnKillReconnection(score.kc);
        engine::Log::Error("id= " + std::to_string(id) +
                           "- Kill Count= " + std::to_string(score.kc));
    });
}

}  // namespace Glimmets::PvP::UI

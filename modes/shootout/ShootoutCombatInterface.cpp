/*
 * Runs the Shootout race from two inputs, the server's kill messages and a repeating round timer.
 * A kill message updates the scoreboard and the stored totals, then either ends the race and
 * freezes the battle or schedules the victim's revive. The timer redraws the countdown from the
 * clock and, at zero, judges the result by the totals the last kill message stored. Scores are
 * turned to the local player's side before they are shown, so _playerTeam has to be set in OnInit
 * before either input is handled.
 */
#include "modes/shootout/ShootoutCombatInterface.h"

#include <algorithm>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/interfaces/IBattleMap.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/FoundationEvents.h"
#include "modes/framework/HudWidgets.h"
#include "online/transport/TransportEvents.h"

namespace Glimmets::PvP::UI {
namespace {

constexpr int kLastSeconds = 10;
constexpr int kSpawnChoices = 3;

}  // namespace

void ShootoutCombatInterface::OnAwake() {
    HandleMessage<KillCommand>("k",
                               "SOCKET (kill): ", [this](const KillCommand& kc) { OnKill(kc); });
    // The empty handler still has a use: the gain message is logged under its prefix, while
    // nothing in this HUD reacts to it.
    HandleMessage<SocketCommand>("gainV2", "SOCKET (gain): ", [](const SocketCommand&) {});
    SkipMessage("eg");
    ListenToMessages(Until::Destroyed);
    Listen<GlimmetDeadEvent>([this](GlimmetDeathInfo info) { OnGlimmetDead(info); },
                             Until::Disabled);
}

void ShootoutCombatInterface::OnInit() {
    _playerTeam = Player()->Team;
    // Rows are filled by side, not by team number: for a player of team 2, the characters of team
    // 2 go into _team1InterfaceElement.
    for (const auto& character : Characters())
        if (character)
            (character->Team == _playerTeam ? _team1InterfaceElement : _team2InterfaceElement)
                .AppendedCharacters.push_back(character);
    // Without a start message the clock is set to 0, so the first tick already writes "0" and
    // stops the timer.
    const auto* start = StartMessage();
    clock_.SetCountdownTime(start ? static_cast<float>(start->roundTime) : 0);
    _countDownTween = RoundClock::StartTimer(*this, [this] { RoundCountdownTimer(); });
}

void ShootoutCombatInterface::RoundCountdownTimer() {
    int remaining = clock_.RemainingSeconds();
    // The seconds are truncated, so this first holds with just under 11 s left. The flag keeps the
    // later ticks from activating the countdown again.
    if (remaining <= kLastSeconds && !_lastCountDownStart) {
        _lastCountDownStart = true;
        HudWidgets::SetActive(_lastSecondCountDown, true);
    }
    if (remaining > 0) {
        HudWidgets::SetText(_countDownText, std::to_string(remaining));
        return;
    }
    HudWidgets::SetText(_countDownText, "0");
    // The stored totals are seen from the local player's side; if neither has reached _winRate,
    // ResultPopup gives null and no popup is shown.
    if (_playerTeam == 1 || _playerTeam == 2) {
        int own = _playerTeam == 1 ? team1KillCount : team2KillCount;
        int other = _playerTeam == 1 ? team2KillCount : team1KillCount;
        if (auto* popup = ResultPopup(own, other))
            ScaleIn(*popup, nullptr);
    }
    // The timer would otherwise loop on and restart the popup's growth every half second.
    _countDownTween.Kill();
}

void ShootoutCombatInterface::OnKill(const KillCommand& kc) {
    UpdateScoreboard(kc);
    // The message carries running totals, so they replace the stored ones instead of being added
    // to them.
    team1KillCount = kc.team1;
    team2KillCount = kc.team2;
    if (team1KillCount >= _winRate || team2KillCount >= _winRate) {
        raceWon_ = true;
        // Revives scheduled by earlier kills would otherwise bring characters back into the frozen
        // battle.
        for (auto& revive : pendingRevives_)
            revive.Kill();
        pendingRevives_.clear();
        if (auto* locator = ServiceLocator::Instance())
            if (auto* freeze = locator->Get<FreezeBattleEvent>())
                freeze->Fire(true);
        // Leaving here also means that the victim of the winning kill gets no revive.
        return;
    }
    // raceWon_ stays set after the win, so even a later message with totals below _winRate revives
    // nobody.
    if (auto* victim = FindCharacter(kc.victim); victim && !raceWon_)
        ReviveLater(*victim);
}

void ShootoutCombatInterface::ReviveLater(PvPCharacterStateMachine& victim) {
    // The character may be gone by the time the delay is over, so the callback holds a ref and
    // checks it, and looks up the map only then.
    engine::Ref<PvPCharacterStateMachine> ref = &victim;
    // Revives that have already run are dropped before the new one is added, which keeps the list
    // down to those still pending.
    std::erase_if(pendingRevives_, [](const engine::Tween& t) { return !t.IsActive(); });
    pendingRevives_.push_back(engine::Tweens::DelayedCall(*this, _reviveSeconds, [this, ref] {
        auto* service = Service();
        auto* map = service ? service->CurrentMap.Get() : nullptr;
        if (!ref || !map)
            return;
        auto* point = map->GetIndexedSpawnPoint(ref->Team, engine::Random::Range(0, kSpawnChoices));
        if (!point)
            return;
        engine::Vector3 position = point->position();
        // Only the point's x and z are used; the character comes back at height 0.
        position.y = 0;
        ref->Revive(position);
    }));
}

void ShootoutCombatInterface::OnGlimmetDead(const GlimmetDeathInfo& info) {
    if (_killInfoPanelController)
        _killInfoPanelController->AddKillInfo(info);
}

void ShootoutCombatInterface::SetGlimmetProfilePictures() {
    _team1InterfaceElement.SetNormalProfileImage();
    _team2InterfaceElement.SetNormalProfileImage();
}

void ShootoutCombatInterface::SelectLiveTargetToSpectate() {
    if (auto* mate = FirstLivingOfTeam(_playerTeam)) {
        _spectator.Target = mate;
        FollowWithCamera(*mate);
    }
}

void ShootoutCombatInterface::CloseSpectateMode() {
    if (Player())
        FollowWithCamera(*Player());
    _spectator.Active = false;
}

void ShootoutCombatInterface::UpdateScoreboard(const KillCommand& kc) {
    // For a player of team 2, totals of 4 and 7 become own 7 and other 4.
    int own = _playerTeam == 1 ? kc.team1 : kc.team2;
    int other = _playerTeam == 1 ? kc.team2 : kc.team1;
    _team1InterfaceElement.UpdateScoreboard(own, _winRate);
    _team2InterfaceElement.UpdateScoreboard(other, _winRate);
    // A local player of neither team sees the scores change but has no side to win or lose, so no
    // result popup follows.
    if (_playerTeam != 1 && _playerTeam != 2)
        return;
    auto* popup = ResultPopup(own, other);
    if (!popup)
        return;
    // In the shared sequence the match-over popup starts to grow only when the result popup has
    // reached full size.
    auto sequence = engine::Tweens::Sequence(*this);
    ScaleIn(*popup, &sequence);
    if (_matchOverPopUp)
        ScaleIn(*_matchOverPopUp, &sequence);
}

engine::GameObject* ShootoutCombatInterface::ResultPopup(int own, int other) const {
    // The own total is tested first, so it decides if both have reached the win count.
    if (own >= _winRate)
        return _roundWonPopUp.Get();
    if (other >= _winRate)
        return _roundLosePopUp.Get();
    return nullptr;
}

void ShootoutCombatInterface::ScaleIn(engine::GameObject& popup, engine::Sequence* sequence) {
    popup.SetActive(true);
    // Growth starts from zero on each showing, whatever scale an earlier one left. Without a
    // sequence the tween runs by itself.
    popup.transform().SetLocalScale(engine::Vector3(0.0f));
    auto tween =
        engine::Tweens::Scale(popup.transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutSine);
    if (sequence)
        sequence->Append(tween);
}

}  // namespace Glimmets::PvP::UI

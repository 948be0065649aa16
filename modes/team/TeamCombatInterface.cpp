/*
 * Plays a match of rounds between two teams as the server's round messages direct. Each message
 * scores the round, freezes the battle and, unless the match is decided, starts a chain of two
 * delayed calls: one puts both teams back on their spawn points, the next unfreezes. respawnCall_
 * and unfreezeCall_ hold that chain, so a newer round can replace it and the end or gain message
 * can cancel it. In between, deaths drive the kill feed, the dead portraits and the spectator
 * camera, which goes back to the local player when the next round is set up.
 */
#include "modes/team/TeamCombatInterface.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "battle/interfaces/IBattleMap.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/FoundationEvents.h"
#include "modes/framework/HudWidgets.h"
#include "online/transport/TransportEvents.h"

namespace Glimmets::PvP::UI {

void TeamCombatInterface::OnAwake() {
    HandleMessage<NewRoundCommand>(
        "nr", "SOCKET (nr): ", [this](const NewRoundCommand& nr) { OnNewRound(nr); });
    // The end of the game is not logged here; it only cancels a pending round change.
    HandleMessage<SocketCommand>("eg", "", [this](const SocketCommand&) { CancelRoundChange(); });
    HandleMessage<SocketCommand>(
        "gainV2", "SOCKET (gain): ", [this](const SocketCommand&) { CancelRoundChange(); });
    ListenToMessages(Until::Destroyed);
    Listen<GlimmetDeadEvent>([this](GlimmetDeathInfo info) { OnGlimmetDead(info); },
                             Until::Disabled);
}

void TeamCombatInterface::OnInit() {
    _playerTeam = Player()->Team;
    // The local player's team always fills the first row, whatever its number, and the other side
    // the second. The rows must be filled before the portraits are set below, since those are read
    // from them.
    for (const auto& character : Characters())
        if (character)
            (character->Team == _playerTeam ? _team1InterfaceElement : _team2InterfaceElement)
                .AppendedCharacters.push_back(character);
    SetGlimmetProfilePictures();
    SetDeathZone(true);
}

void TeamCombatInterface::OnGlimmetDead(const GlimmetDeathInfo& info) {
    // If the dead character is already gone, the whole event is dropped, kill feed included.
    auto* dead = info.DeadGlimmet.Get();
    if (!dead)
        return;
    if (_killInfoPanelController)
        _killInfoPanelController->AddKillInfo(info);
    // Both rows are asked, and the one without this character ignores the call. The revive time of
    // 0 leaves the portrait dead until StartNextRound resets the rows.
    _team1InterfaceElement.SetDeadProfileImage(dead->Id, 0);
    _team2InterfaceElement.SetDeadProfileImage(dead->Id, 0);
    // True for the local player's own death and, while spectating, for the death of the watched
    // team-mate; other deaths leave the camera alone.
    if (_spectator.OnDeath(dead, IsPlayer(dead)))
        SelectLiveTargetToSpectate();
}

void TeamCombatInterface::SelectLiveTargetToSpectate() {
    HudWidgets::SetActive(CombatPanel, false);
    HudWidgets::SetActive(SpectatingText, true);
    // With no team-mate alive the target and the camera stay as they are, though the panel has
    // already given way to the spectating text.
    if (auto* mate = FirstLivingOfTeam(_playerTeam)) {
        _spectator.Target = mate;
        FollowWithCamera(*mate);
    }
}

void TeamCombatInterface::CloseSpectateMode() {
    HudWidgets::SetActive(CombatPanel, true);
    HudWidgets::SetActive(SpectatingText, false);
    if (Player())
        FollowWithCamera(*Player());
    // Were this left set, OnDeath would take the local player's next death for that of an
    // unwatched character and not start spectating.
    _spectator.Active = false;
}

void TeamCombatInterface::OnNewRound(const NewRoundCommand& nr) {
    // Scoring, freezing and stopping the death zone come before the check for the end, so they
    // happen for the deciding round too.
    UpdateScoreboard(nr);
    Freeze(true);
    SetDeathZone(false);
    respawnCall_.Kill();  // a round still changing over never unfreezes this one
    unfreezeCall_.Kill();
    // Two wins decide the match: 1-1 goes on to another round, 2-1 stops here and the battle stays
    // frozen.
    if (ended_ || nr.team1 >= 2 || nr.team2 >= 2)
        return;
    // The message is captured by value because its spawn lists are needed after this handler has
    // returned.
    respawnCall_ =
        engine::Tweens::DelayedCall(*this, kRespawnDelay, [this, nr] { StartNextRound(nr); });
}

// Sets up the round while the battle is still frozen. The spectator view closes after both teams
// have been handled, so the camera returns to a player who has already been put in place.
void TeamCombatInterface::StartNextRound(const NewRoundCommand& nr) {
    SetGlimmetProfilePictures();
    SetDeathZone(true);
    SpawnTeam(nr.spawn1);
    SpawnTeam(nr.spawn2);
    CloseSpectateMode();
    // The handle is kept so that a new round or the end of the game can still stop the unfreezing.
    unfreezeCall_ = engine::Tweens::DelayedCall(*this, kUnfreezeDelay, [this] { Freeze(false); });
}

// Killing the calls stops a change already under way, and ended_ keeps a later round message from
// scheduling another. A battle that OnNewRound froze stays frozen, because the call that would
// unfreeze it is gone.
void TeamCombatInterface::CancelRoundChange() {
    ended_ = true;
    respawnCall_.Kill();
    unfreezeCall_.Kill();
}

// The place in the list is the spawn point's index: {7, 3} puts character 7 on point 0 of its team
// and character 3 on point 1. The team comes from the character itself, so both lists can go
// through the same code.
void TeamCombatInterface::SpawnTeam(const std::vector<int>& spawns) {
    auto* service = Service();
    auto* map = service ? service->CurrentMap.Get() : nullptr;
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        auto* character = FindCharacter(spawns[i]);
        auto* point = character && map
                          ? map->GetIndexedSpawnPoint(character->Team, static_cast<int>(i))
                          : nullptr;
        // An id that matches no character is passed over silently. A known character without a
        // point is logged and left as it is, and the rest of the list still gets its turn.
        if (!point) {
            if (character)
                engine::Log::Error("Team: no spawn point " + std::to_string(i) + " for team " +
                                   std::to_string(character->Team));
            continue;
        }
        engine::Vector3 position = point->position();
        position.y = 0;
        // The dead return through Revive. Survivors are not revived, so their rage, buffs and
        // health are reset one by one below before they are moved.
        if (character->IsDead) {
            character->Revive(position);
            continue;
        }
        if (character->RageController)
            character->RageController->ResetRage();
        if (character->BuffController)
            character->BuffController->ResetAllBuffs();
        if (auto* health = character->HealthController()) {
            health->SetMaxHealthWithBuff(0);
            health->SendHealth(health->StartingHealth);
        }
        auto* player = character->GetType<PvPPlayerStateMachine>();
        auto* controller = player ? player->CharacterController.Get() : nullptr;
        // The controller is off while the position is written, so it cannot interfere with the
        // jump to the spawn point; a character without one is simply moved.
        if (controller)
            controller->SetEnabled(false);
        character->transform().SetPosition(position);
        if (controller)
            controller->SetEnabled(true);
    }
}

void TeamCombatInterface::UpdateScoreboard(const NewRoundCommand& nr) {
    int index = _currentScoreboardImageIndex;
    int icons = static_cast<int>(_scoreBoardIcons.size());
    int own = _playerTeam == 2 ? nr.team2 : nr.team1;
    bool matchOver = nr.team1 > 1 || nr.team2 > 1;
    // The message holds totals and no winner, so a win shows as growth of the own total: from a
    // stored 1, a new 2 is a won round and another 1 a lost one.
    bool won = _playerTeamCurrentScore < own;
    if (won)
        _playerTeamCurrentScore = own;
    // For a player of team 1 at 1-1, a message of 2-1 gives the victory popup and 1-2 the defeat
    // popup; after the first round, 1-0 gives the round-won popup.
    auto& popup = won ? (matchOver ? _victoryPopUp : _roundWonPopUp)
                      : (matchOver ? _defeatPopUp : _roundLosePopUp);
    // Each scored round takes the next icon. The bound matters because the index goes on growing
    // even when there are no icons left.
    if (index < icons && _scoreBoardIcons[index]) {
        auto& icon = *_scoreBoardIcons[index];
        icon.gameObject().SetActive(true);
        icon.SetSprite(won ? _blueScoreboardIcon : _redScoreboardIcon);
        icon.transform().SetLocalScale(engine::Vector3(1.5f));
        // The icon stays at one and a half times its size for 0.3 s, then bounces down to normal.
        engine::Tweens::Scale(icon.transform(), 1.0f, 0.3f)
            .SetDelay(0.3f)
            .SetEase(engine::Ease::OutBounce);
    }
    // The following icon is only made visible here; its colour is set when its own round is
    // scored.
    if (index + 1 < icons && _scoreBoardIcons[index + 1])
        _scoreBoardIcons[index + 1]->gameObject().SetActive(true);
    _currentScoreboardImageIndex += 1;
    ShowPopups(popup.Get(), matchOver);
}

// Without a result popup nothing is shown, not even the match-over popup.
void TeamCombatInterface::ShowPopups(engine::GameObject* popup, bool matchOver) {
    if (!popup)
        return;
    popup->SetActive(true);
    popup->transform().SetLocalScale(engine::Vector3(0.0f));
    auto sequence = engine::Tweens::Sequence(*popup);
    sequence.Append(
        engine::Tweens::Scale(popup->transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutSine));
    if (matchOver) {
        if (_mathOverPopUp) {
            // Active from the start but at zero size, it stays unseen until the result popup has
            // finished growing.
            _mathOverPopUp->SetActive(true);
            _mathOverPopUp->transform().SetLocalScale(engine::Vector3(0.0f));
            sequence.Append(engine::Tweens::Scale(_mathOverPopUp->transform(), 1.0f, 0.25f)
                                .SetEase(engine::Ease::OutSine));
        }
        // At the end of the match both popups stay up; only a round's popup goes on to the closing
        // steps below.
        return;
    }
    engine::Ref<engine::GameObject> shown = popup;
    sequence.AppendInterval(1.0f);
    sequence.Append(
        engine::Tweens::Scale(popup->transform(), 0.0f, 0.3f).SetEase(engine::Ease::InSine));
    // Reached after 1.55 s (0.25 growing, 1.0 waiting, 0.3 shrinking). Deactivating the popup here
    // leaves it ready for the next round, whose call activates it again.
    sequence.AppendCallback([shown] {
        if (shown)
            shown->SetActive(false);
    });
}

void TeamCombatInterface::SetGlimmetProfilePictures() {
    _team1InterfaceElement.SetNormalProfileImage();
    _team2InterfaceElement.SetNormalProfileImage();
}

void TeamCombatInterface::SetDeathZone(bool running) const {
    auto* service = Service();
    auto* map = service ? service->CurrentMap.Get() : nullptr;
    if (!map)
        return;
    if (running)
        map->StartDeathZone();
    else
        map->StopDeathZone();
}

void TeamCombatInterface::Freeze(bool frozen) const {
    auto* locator = ServiceLocator::Instance();
    if (auto* freeze = locator ? locator->Get<FreezeBattleEvent>() : nullptr)
        freeze->Fire(frozen);
}

void TeamCombatInterface::OnReconnection(const RoomInfoCommand& reply) {
    NewRoundCommand wins;
    // Each user's stars stand for the wins of the whole team, so they are assigned and not summed:
    // two team-mates with 1 star each give 1 win.
    ForEachScore(reply, [&wins](const BattleScore& score) {
        if (score.user->team == 1)
            wins.team1 = score.stars;
        else if (score.user->team == 2)
            wins.team2 = score.stars;
    });
    engine::Log::Info("Team1: " + std::to_string(wins.team1) + " -- " + std::to_string(wins.team2) +
                      " :Team2");
    // The index counts the rounds already scored here. At index 1, a reply of 1-0 brings nothing
    // new and is ignored, while 1-1 updates the scoreboard; without the check, a reconnection with
    // no missed round would use up an icon and show a popup.
    if (_currentScoreboardImageIndex < wins.team1 + wins.team2)
        UpdateScoreboard(wins);
}

}  // namespace Glimmets::PvP::UI

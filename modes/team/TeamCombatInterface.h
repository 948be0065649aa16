#pragma once

#include <string>
#include <vector>

#include "battle/events/BattleEvents.h"
#include "battle/interfaces/KillInfoPanelController.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "modes/framework/ModeCombatInterface.h"
#include "modes/framework/Spectator.h"
#include "modes/team/TeamGlimmetInterfaceElement.h"

namespace Glimmets::PvP::UI {

// Team, rounds between two teams: portraits in two rows, round icons and popups on each
// new-round message ("nr"), the kill feed, a dead local player watching a living team-mate, and
// between rounds a freeze, every listed character back on its spawn point (the spawn arrays are
// user ids in spawn-point order) and the unfreeze. The pending re-spawn and unfreeze are
// cancelled by the end of the game ("eg"), the gain message and the HUD's destruction, so
// nothing unfreezes a battle that has ended. Main thread; its death listener lives while it is
// enabled, its message listener until it is destroyed.
class TeamCombatInterface : public ModeCombatInterface {
public:
    static constexpr float kRespawnDelay = 2.0f;
    static constexpr float kUnfreezeDelay = 1.5f;

    engine::Ref<KillInfoPanelController> _killInfoPanelController;
    engine::Ref<engine::GameObject> CombatPanel;
    engine::Ref<engine::GameObject> SpectatingText;
    std::vector<engine::Ref<engine::Image>> _scoreBoardIcons;
    std::string _blueScoreboardIcon;
    std::string _redScoreboardIcon;
    engine::Ref<engine::GameObject> _roundWonPopUp;
    engine::Ref<engine::GameObject> _roundLosePopUp;
    engine::Ref<engine::GameObject> _victoryPopUp;
    engine::Ref<engine::GameObject> _defeatPopUp;
    engine::Ref<engine::GameObject> _mathOverPopUp;
    TeamGlimmetInterfaceElement _team1InterfaceElement;  // the local player's team
    TeamGlimmetInterfaceElement _team2InterfaceElement;

    Spectator _spectator;
    int _playerTeamCurrentScore = 0;
    int _currentScoreboardImageIndex = 0;
    int _playerTeam = 0;

    // The round display: the next icon, blue for a round the local team won, and its popup.
    void UpdateScoreboard(const NewRoundCommand& nr);

protected:
    void OnAwake() override;
    void OnInit() override;
    void OnReconnection(const RoomInfoCommand& reply) override;

private:
    void OnGlimmetDead(const GlimmetDeathInfo& info);
    void OnNewRound(const NewRoundCommand& nr);
    void StartNextRound(const NewRoundCommand& nr);
    void CancelRoundChange();
    void SetGlimmetProfilePictures();
    void SelectLiveTargetToSpectate();
    void CloseSpectateMode();
    void SpawnTeam(const std::vector<int>& spawns);
    void Freeze(bool frozen) const;
    void SetDeathZone(bool running) const;
    void ShowPopups(engine::GameObject* popup, bool matchOver);

    engine::Tween respawnCall_;
    engine::Tween unfreezeCall_;
    bool ended_ = false;
};

}  // namespace Glimmets::PvP::UI

#pragma once

#include <vector>

#include "battle/events/BattleEvents.h"
#include "battle/interfaces/DuelLastSecondCountDown.h"
#include "battle/interfaces/KillInfoPanelController.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"
#include "modes/framework/ModeCombatInterface.h"
#include "modes/framework/RoundClock.h"
#include "modes/framework/Spectator.h"
#include "modes/shootout/ShootoutGlimmetInterfaceElement.h"

namespace Glimmets::PvP::UI {

// Shootout, a team kill race against the clock: each kill message ("k") carries both teams'
// totals. Shows them, the round time with the last-seconds countdown over the last ten, the
// result popups, and freezes the battle when a team reaches the win count; otherwise every
// client brings the victim back after the revive delay on one of its team's first three spawn
// points (its owner's reports correct the rest). A winning kill cancels the revives still
// pending. The mode starts none of the portrait and spectating operations: the portraits keep
// their authored pictures and the camera stays on the local player. Main thread; its kill-feed
// listener lives while it is enabled, its message listener, round timer and pending revives until
// it is destroyed.
class ShootoutCombatInterface : public ModeCombatInterface {
public:
    int _winRate = 15;
    float _reviveSeconds = 3;
    int team1KillCount = 0;
    int team2KillCount = 0;
    int _playerTeam = 0;
    engine::Ref<KillInfoPanelController> _killInfoPanelController;
    engine::Ref<PvP::DuelLastSecondCountDown> _lastSecondCountDown;
    bool _lastCountDownStart = false;
    engine::Ref<engine::TextLabel> _countDownText;
    engine::Ref<engine::GameObject> _roundWonPopUp;
    engine::Ref<engine::GameObject> _roundLosePopUp;
    engine::Ref<engine::GameObject> _matchOverPopUp;
    ShootoutGlimmetInterfaceElement _team1InterfaceElement;  // the local player's team
    ShootoutGlimmetInterfaceElement _team2InterfaceElement;
    Spectator _spectator;

    void UpdateScoreboard(const KillCommand& kc);
    void RoundCountdownTimer();
    // Both rows show their characters' living portraits.
    void SetGlimmetProfilePictures();
    // The camera follows the first living team-mate (none: it stays where it is).
    void SelectLiveTargetToSpectate();
    // The camera follows the local player again.
    void CloseSpectateMode();

protected:
    void OnAwake() override;
    void OnInit() override;

private:
    void OnKill(const KillCommand& kc);
    void OnGlimmetDead(const GlimmetDeathInfo& info);
    void ReviveLater(PvPCharacterStateMachine& victim);
    // The popup of the totals for the local player's team, or null while no team has won.
    engine::GameObject* ResultPopup(int own, int other) const;
    static void ScaleIn(engine::GameObject& popup, engine::Sequence* sequence);

    RoundClock clock_;
    engine::Tween _countDownTween;
    std::vector<engine::Tween> pendingRevives_;
    bool raceWon_ = false;
};

}  // namespace Glimmets::PvP::UI

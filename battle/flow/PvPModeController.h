#pragma once

#include <optional>

#include "battle/interfaces/EndgamePanel.h"
#include "battle/interfaces/IModeRules.h"
#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "online/protocol/GameModeType.h"
#include "online/protocol/SocketCommands.h"

namespace Glimmets {
class BattleFinishedEvent;
class BattleStartEvent;
class FreezeBattleEvent;
}  // namespace Glimmets

namespace Glimmets::PvP {

class PvPControllerService;
class PvPGlimmetReviveController;
class PvPPlayerStateMachine;
class PvpSocketController;

// Takes the battle from its start to its end: at the battle start it starts the selected mode's
// rules (and the revives of the modes that revive) and unfreezes the battle; the first gain
// message alone ends it: the mode's figures go into the battle log, the battle freezes and one
// second later BattleFinishedEvent fires and the end panel opens. Its delayed calls and
// listeners die with it. Main thread only.
class PvPModeController : public engine::Behaviour {
public:
    static constexpr float kStatsDelay = 15.0f;
    static constexpr float kEndPanelDelay = 1.0f;

    // Editor references; a mode's rules may be missing (logged at its start).
    engine::Ref<IModeRules> DuelCombatInterface;
    engine::Ref<IModeRules> DeathmatchCombatInterface;
    engine::Ref<IModeRules> WantedCombatInterface;
    engine::Ref<IModeRules> TreasureHuntCombatInterface;
    engine::Ref<IModeRules> TeamCombatInterface;
    engine::Ref<IModeRules> ContagionCombatInterface;
    engine::Ref<IModeRules> ShootoutCombatInterface;
    engine::Ref<PvPGlimmetReviveController> ReviveController;
    engine::Ref<PvP::EndgamePanel> EndgamePanel;

    // Looks up the events and listens to the battle start.
    void Awake() override;
    // Listens to the sync's gain slot.
    void Start() override;
    void OnDestroy() override;

    void OnBattleStart(bool started);
    void OnGainMessageReceived(const UserGainCommand& gain);
    void SetModeBattleLog();
    void OnEndConditionMet(const UserGainCommand& gain);
    void InitializeEndgamePanel();
    void SendStatAnalyticsAfterFifteenSec();

    // The rules of a mode; null when none is set.
    IModeRules* Rules(GameModeType mode) const;
    bool IsWon() const { return _isWon; }
    bool HasEnded() const { return _gainCommand.has_value(); }

private:
    PvPControllerService* Service() const;
    PvPPlayerStateMachine* Player() const;
    PvpSocketController* Sync() const;
    void StartRules(GameModeType mode, PvPPlayerStateMachine& player);
    void DeactivateDeathZone();
    void FireFreeze(bool frozen);

    engine::Ref<FreezeBattleEvent> freezeBattleEvent_;
    engine::Ref<BattleStartEvent> battleStartEvent_;
    engine::Ref<BattleFinishedEvent> battleFinishedEvent_;
    engine::ListenerToken battleStartToken_ = 0;
    engine::ListenerToken gainToken_ = 0;
    bool _isWon = false;
    float _startTime = 0;
    std::optional<UserGainCommand> _gainCommand;
};

}  // namespace Glimmets::PvP

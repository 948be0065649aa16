/*
 * Carries a battle between its two triggers, the start event and the first gain message. The start
 * event runs OnBattleStart, which starts the mode's rules and then lifts the freeze. The gain
 * message passes through OnGainMessageReceived to OnEndConditionMet on the main-thread queue, and
 * from there, after a delay, to InitializeEndgamePanel. The stored gain command is both the latch
 * that lets one message through and the data the end panel is opened with. Scene objects are
 * looked up through the service at the moment of use rather than kept.
 */
#include "battle/flow/PvPModeController.h"

#include "battle/arena/MapBase.h"
#include "battle/camera/PvPCameraController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/flow/PvPGlimmetReviveController.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/log/PvPAnalyticsController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/sync/PvpSocketController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/prefs/PrefDataUtility.h"
#include "foundation/services/ServiceLocator.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {
namespace {

using PrefCacheSystem::PrefDataUtility;

void Hide(const engine::Ref<engine::GameObject>& object) {
    if (object)
        object->SetActive(false);
}

}  // namespace

void PvPModeController::Awake() {
    if (auto* locator = ServiceLocator::Instance()) {
        freezeBattleEvent_ = locator->Get<FreezeBattleEvent>();
        battleStartEvent_ = locator->Get<BattleStartEvent>();
        battleFinishedEvent_ = locator->Get<BattleFinishedEvent>();
    }
    if (battleStartEvent_)
        battleStartToken_ =
            battleStartEvent_->Subscribe([this](bool started) { OnBattleStart(started); }, this);
}

void PvPModeController::Start() {
    if (auto* sync = Sync())
        gainToken_ = sync->OnGainMessageReceived.Add(
            [this](const UserGainCommand& gain) { OnGainMessageReceived(gain); }, this);
}

void PvPModeController::OnDestroy() {
    if (battleStartEvent_)
        battleStartEvent_->UnSubscribe(battleStartToken_);
    // The sync is looked up afresh and may already be gone when the scene is torn down; then there
    // is nothing left to detach from.
    if (auto* sync = Sync())
        sync->OnGainMessageReceived.Remove(gainToken_);
}

PvPControllerService* PvPModeController::Service() const {
    return PvPControllerService::Current();
}

// Walks service, roster and character with a null check at each link, so a null result means that
// any of the three is absent. A non-null result proves that the service and its roster exist,
// which StartRules relies on.
PvPPlayerStateMachine* PvPModeController::Player() const {
    auto* service = Service();
    auto* roster = service ? service->CombatController.Get() : nullptr;
    return roster ? roster->InstantiatedPlayer.Get() : nullptr;
}

PvpSocketController* PvPModeController::Sync() const {
    auto* service = Service();
    return service ? service->SocketController.Get() : nullptr;
}

void PvPModeController::FireFreeze(bool frozen) {
    if (freezeBattleEvent_)
        freezeBattleEvent_->Fire(frozen);
}

IModeRules* PvPModeController::Rules(GameModeType mode) const {
    switch (mode) {
        case GameModeType::Duel:
            return DuelCombatInterface.Get();
        case GameModeType::Deathmatch:
            return DeathmatchCombatInterface.Get();
        case GameModeType::Wanted:
            return WantedCombatInterface.Get();
        case GameModeType::Contagion:
            return ContagionCombatInterface.Get();
        case GameModeType::TreasureHunt:
            return TreasureHuntCombatInterface.Get();
        case GameModeType::Team:
            return TeamCombatInterface.Get();
        case GameModeType::Shootout:
            return ShootoutCombatInterface.Get();
    }
    // Reached for a mode value outside the cases above. An unset editor reference gives null as
    // well, so callers handle both as one case.
    return nullptr;
}

void PvPModeController::DeactivateDeathZone() {
    if (auto* map = PvpPersistentSceneData::CurrentMap.Get())
        Hide(map->DeathZone);
}

// Duel gets revives and keeps its death zone, Wanted and TreasureHunt get revives and lose the
// zone, and Deathmatch gets neither change. Both steps come before the rules lookup, so they take
// effect even when the mode has no rules.
void PvPModeController::StartRules(GameModeType mode, PvPPlayerStateMachine& player) {
    const bool revives = mode == GameModeType::Duel || mode == GameModeType::Wanted ||
                         mode == GameModeType::TreasureHunt;
    if (revives && ReviveController)
        ReviveController->Init();
    if (mode == GameModeType::Wanted || mode == GameModeType::TreasureHunt)
        DeactivateDeathZone();
    auto* rules = Rules(mode);
    if (!rules) {
        engine::Log::Warning("No rules for the game mode " +
                             std::to_string(static_cast<int>(mode)));
        return;
    }
    // The service and roster need no check here: the caller obtained this player through both of
    // them just before.
    rules->Init(player, Service()->CombatController->AllPlayers);
}

void PvPModeController::OnBattleStart(bool) {
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    auto* player = Player();
    // Leaving here skips the unfreeze below, so a battle that was frozen stays frozen when the
    // mode or the character is absent.
    if (!mode || !player) {
        engine::Log::Error(!mode ? "Battle start without a selected mode"
                                 : "Battle start without the local player's character");
        return;
    }
    // The rules must start before FireFreeze(false), because IModeRules::Init expects a battle
    // that is still frozen. A mode without rules only logs a warning and the battle is unfrozen
    // all the same.
    StartRules(mode->GameModeType, *player);
    if (auto* analytics = Service()->AnalyticsController.Get())
        analytics->SendBattleStartAnalytics();
    _startTime = engine::Time::time();
    FireFreeze(false);
    engine::Tweens::DelayedCall(*this, kStatsDelay, [this] { SendStatAnalyticsAfterFifteenSec(); });
}

void PvPModeController::SendStatAnalyticsAfterFifteenSec() {
    auto* service = Service();
    auto* analytics = service ? service->AnalyticsController.Get() : nullptr;
    if (!analytics)
        return;
    analytics->SendGlimmetStatAnalyticsAfterFifteenSec();
    analytics->SendEnemyGlimmetStatAnalytics();
}

void PvPModeController::OnGainMessageReceived(const UserGainCommand& gain) {
    if (_gainCommand)
        return;
    // Stored before any other work, so HasEnded is true from here on, although the freeze comes
    // only when the queued call runs.
    _gainCommand = gain;
    if (auto* sync = Sync())
        sync->OnGainMessageReceived.Remove(gainToken_);
    // The log figures are taken at the message itself; a kill or star that arrives before the
    // queued end runs no longer changes them.
    SetModeBattleLog();
    engine::Ref<PvPModeController> self(this);
    // The gain is captured by value because the reference need not outlive this call. The
    // controller may be destroyed before the queue runs, hence the check of self.
    engine::Engine::Current().mainThread().Enqueue([self, gain] {
        if (self)
            self->OnEndConditionMet(gain);
    });
}

void PvPModeController::SetModeBattleLog() {
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    auto* service = Service();
    auto* log = service ? service->BattleLog.get() : nullptr;
    if (!mode || !log)
        return;
    if (mode->GameModeType == GameModeType::Wanted && WantedCombatInterface) {
        log->CollectedStarCount = WantedCombatInterface->GetPlayerStarScore();
        // A tie does not count as best: 4 stars against a best rival of 3 gives true, 3 against 3
        // gives false.
        log->IsBestPlayer = WantedCombatInterface->GetBestStarScore() < log->CollectedStarCount;
    } else if (mode->GameModeType == GameModeType::Duel) {
        auto* player = Player();
        auto* combat = player ? player->CombatController.Get() : nullptr;
        log->WonRoundCount = combat ? combat->KillCount : 0;
    }
}

void PvPModeController::OnEndConditionMet(const UserGainCommand& gain) {
    auto* service = Service();
    auto* analytics = service ? service->AnalyticsController.Get() : nullptr;
    const float battleTime = service && service->BattleLog ? service->BattleLog->BattleTime : 0;
    // The second argument is the difference of the two gain fields: bf 100 and af 120 send 20.
    // Without a battle log the time is sent as 0.
    if (analytics)
        analytics->SendBattleResultAnalytics(gain.ur, gain.af - gain.bf, gain.af, battleTime);
    PrefDataUtility::SetTotalMatchNumber(PrefDataUtility::TotalMatchNumber() + 1);
    // Only the value 1 is a win; every other result is shown and reported as not won.
    _isWon = gain.ur == 1;
    DeactivateDeathZone();
    engine::Tweens::DelayedCall(*this, kEndPanelDelay, [this] { InitializeEndgamePanel(); });
    FireFreeze(true);
}

void PvPModeController::InitializeEndgamePanel() {
    engine::Log::Info(std::string("Battle finished: ") + (_isWon ? "won" : "not won"));
    // Fired ahead of the panel check below, so listeners learn the result even if the panel cannot
    // open.
    if (battleFinishedEvent_)
        battleFinishedEvent_->Fire(_isWon);
    // OnEndConditionMet has already fired the same freeze, so listeners must accept true twice in
    // a row.
    FireFreeze(true);
    auto* service = Service();
    if (auto* analytics = service ? service->AnalyticsController.Get() : nullptr)
        analytics->SendEnemyGlimmetStatAnalytics();
    if (auto* cameras = service ? service->CameraController.Get() : nullptr)
        if (cameras->MainCamera)
            cameras->MainCamera->gameObject().SetActive(false);
    if (auto* ui = service ? service->UIController.Get() : nullptr) {
        Hide(ui->MainCanvas);
        Hide(ui->InterfaceCanvas);
    }
    auto* player = Player();
    if (!EndgamePanel || !player || !_gainCommand) {
        engine::Log::Error("The end panel cannot open");
        return;
    }
    // The panel's object is activated first, so Init runs on an active object.
    EndgamePanel->gameObject().SetActive(true);
    EndgamePanel->Init(_isWon, *player, *_gainCommand);
}

}  // namespace Glimmets::PvP

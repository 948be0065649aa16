/*
 * Brings dead characters back after a wait. A death event adds an entry with its due time, Update
 * advances a private timer, and entries that are due leave the list and are revived at a spawn
 * point. Waits stand still while the battle is frozen, and a character whose remote owner still
 * reports it dead is held back. Init must run first, as it finds the services and subscribes to
 * deaths.
 */
#include "battle/flow/PvPGlimmetReviveController.h"

#include "battle/arena/MapBase.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/events/BattleEvents.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/sync/PvpSocketController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/services/ServiceLocator.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/transport/SocketConnectionService.h"

namespace Glimmets::PvP {

void PvPGlimmetReviveController::Init() {
    // A second subscription would queue each death twice.
    if (_isInitialized)
        return;
    _isInitialized = true;
    if (auto* locator = ServiceLocator::Instance()) {
        service_ = locator->Get<PvPControllerService>();
        glimmetDeadEvent_ = locator->Get<GlimmetDeadEvent>();
        transport_ = locator->Get<SocketConnectionService>();
        glimmetReviveEvent_ = locator->Get<GlimmetReviveEvent>();
    }
    if (glimmetDeadEvent_)
        deadToken_ = glimmetDeadEvent_->Subscribe(
            [this](GlimmetDeathInfo info) { OnGlimmetDead(std::move(info)); }, this);
}

void PvPGlimmetReviveController::OnDestroy() {
    if (glimmetDeadEvent_)
        glimmetDeadEvent_->UnSubscribe(deadToken_);
}

bool PvPGlimmetReviveController::IsLocalPlayer(const PvPCharacterStateMachine& character) const {
    auto* roster = service_ ? service_->CombatController.Get() : nullptr;
    return roster && roster->InstantiatedPlayer.Get() == &character;
}

bool PvPGlimmetReviveController::IsHeldByItsOwner(const PvPCharacterStateMachine& character) {
    const auto* combat = character.CombatController.Get();
    if (character.IsOwnedLocally() || !combat || !combat->OwnerReportsDead)
        return false;
    // An owner silent as long as the host waits before handing a rival to its bots holds
    // nothing: the character revives on its timer and the bots take it over.
    const auto heard = combat->RivalLastMessageReceivedTime;
    // An owner never heard from leaves this empty and holds nothing either.
    return heard && engine::CurrentClock().SteadyMilliseconds() - *heard <
                        PvpSocketController::kRivalSilenceMs;
}

void PvPGlimmetReviveController::OnGlimmetDead(GlimmetDeathInfo info) {
    auto* dead = info.DeadGlimmet.Get();
    if (!dead)
        return;
    // Due times are points on _timer, not durations: a death at 12 with a wait of 5 is due at 17.
    _glimmetsToRevive.push_back({dead, _timer + _reviveTime});
    if (IsLocalPlayer(*dead) && service_ && service_->UIController)
        service_->UIController->EnableDeadPanel();
}

void PvPGlimmetReviveController::Update() {
    if (!_isInitialized)
        return;
    _timer += engine::Time::deltaTime();
    SetRemainingTimes();
}

void PvPGlimmetReviveController::SetRemainingTimes() {
    // No one revives while disconnected, but _timer keeps running, so overdue characters return
    // together once the connection is back.
    if (transport_ && transport_->State() == SocketState::Disconnected)
        return;
    // Drops characters that no longer exist, so the loop below can use each entry's pointer
    // without a check.
    std::erase_if(_glimmetsToRevive,
                  [](const GlimmetToRevive& entry) { return !entry.DeadGlimmetStateMachine; });
    if (_glimmetsToRevive.empty()) {
        // The timer may restart only with an empty list, since waiting entries hold times measured
        // on it.
        _timer = 0;
        return;
    }
    auto* roster = service_ ? service_->CombatController.Get() : nullptr;
    if (roster && roster->IsBattleFrozen) {
        for (auto& entry : _glimmetsToRevive)
            entry.ReviveTime += engine::Time::deltaTime();
        return;
    }
    // Revives collect first: a revive's listeners may start new waits.
    std::vector<engine::Ref<PvPCharacterStateMachine>> due;
    std::erase_if(_glimmetsToRevive, [&](const GlimmetToRevive& entry) {
        auto* character = entry.DeadGlimmetStateMachine.Get();
        // IsLocalPlayer is true only when service_ exists, so it needs no check of its own here.
        if (IsLocalPlayer(*character) && service_->UIController)
            if (auto* panel = service_->UIController->PlayerDeadPanel.Get())
                panel->SetReviveTimerText(entry.ReviveTime - _timer);
        // A held entry stays in the list past its due time and is tried again on the next frame.
        if (entry.ReviveTime > _timer || IsHeldByItsOwner(*character))
            return false;
        due.push_back(entry.DeadGlimmetStateMachine);
        return true;
    });
    for (auto& character : due)
        if (character)
            ReviveGlimmet(*character);
}

void PvPGlimmetReviveController::ReviveGlimmet(PvPCharacterStateMachine& character) {
    engine::Vector3 position = character.transform().position();
    auto* map = PvpPersistentSceneData::CurrentMap.Get();
    if (auto* point = map ? map->GetRandomSpawnPoint(character.Team) : nullptr)
        position = point->position();
    else
        engine::Log::Warning("No spawn point to revive user " + std::to_string(character.Id) +
                             ": revived where it fell");
    // Height is set to 0 both for a spawn point and for the place of death.
    character.Revive({position.x, 0, position.z});
    if (IsLocalPlayer(character) && service_ && service_->UIController)
        service_->UIController->DisableDeadPanel();
    if (glimmetReviveEvent_)
        glimmetReviveEvent_->Fire(&character);
}

}  // namespace Glimmets::PvP

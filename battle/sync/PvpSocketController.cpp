#include "battle/sync/PvpSocketController.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/sync/TransportDatagramLink.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP {

void PvpSocketController::Awake() {
    auto* locator = ServiceLocator::Instance();
    if (auto* transport = locator ? locator->Get<SocketConnectionService>() : nullptr)
        link_ = std::make_shared<TransportDatagramLink>(*transport);
}

PvPControllerService* PvpSocketController::Service() const {
    auto* locator = ServiceLocator::Instance();
    return locator ? locator->Get<PvPControllerService>() : nullptr;
}

bool PvpSocketController::AmIHost() const {
    auto* service = Service();
    auto* roster = service ? service->CombatController.Get() : nullptr;
    auto* player = roster ? roster->InstantiatedPlayer.Get() : nullptr;
    return player && player->Id == roster->HostUserId;
}

bool PvpSocketController::HasRage(int playerId) const {
    auto* service = Service();
    auto* roster = service ? service->CombatController.Get() : nullptr;
    auto* character = roster ? roster->AllPlayers.Find(playerId) : nullptr;
    return character && character->RageController && character->RageController->HasRage;
}

void PvpSocketController::SendSkillInfoUDP(int playerId, int skillIndex,
                                           const engine::Vector3& startPos,
                                           const engine::Vector3& targetPos) {
    if (!link_)
        return;
    SkillInfoCommand skill;
    skill.u = playerId;
    skill.r = link_->RoomId();
    skill.skillIndex = skillIndex;
    skill.startPosX = startPos.x;
    skill.startPosZ = startPos.z;
    skill.targetPosX = targetPos.x;
    skill.targetPosZ = targetPos.z;
    link_->SendUDP(Datagrams::Encode(skill));
}

void PvpSocketController::SendUserHealthUDP(int playerId, float health) {
    UserHealthCommand command;
    command.u = playerId;
    command.hp = health;
    command.hr = HasRage(playerId);
    if (!link_) {
        ApplyUserHealth(command);
        return;
    }
    command.r = link_->RoomId();
    link_->SendUDP(Datagrams::Encode(command));
}

void PvpSocketController::ApplyUserHealth(const UserHealthCommand& command) {
    auto* service = Service();
    auto* roster = service ? service->CombatController.Get() : nullptr;
    auto* character = roster ? roster->AllPlayers.Find(command.u) : nullptr;
    if (!character || !character->CombatController)
        return;
    auto& combat = *character->CombatController;
    if (auto* health = combat.CharacterHealthController.Get())
        health->UpdateHealth(command.hp, command.hr, false);
    combat.IsTakingDamage = false;
}

}  // namespace Glimmets::PvP

/*
 * Switches a lobby model's marker objects among three displays, based on a lock flag and the coin
 * and DNA balances in the user's profile. UpdateUpgradeState makes the decision, then Show applies
 * it and records the result that Upgradeable returns. Balances are read through the service that
 * Init looks up, so Init has to run before the first update.
 */
#include "lobby/roster/BaseSceneGlimmetUpgradeController.h"

#include "foundation/services/FindService.h"
#include "online/protocol/GlimmyRecords.h"
#include "online/user/UserDataService.h"

namespace Glimmets {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

void BaseSceneGlimmetUpgradeController::Init() {
    _userDataService = FindService<UserDataService>();
    SetActive(_spriteParent, true);
}

void BaseSceneGlimmetUpgradeController::UpdateUpgradeState(const LevelData* levelData,
                                                           bool locked) {
    if (locked || !levelData) {
        Show(true, false);
        return;
    }
    Show(false, IsUpgradeRequirementsMet(*levelData));
}

void BaseSceneGlimmetUpgradeController::Show(bool locked, bool upgradeable) {
    SetActive(_lockedObject, locked);
    SetActive(_unlockActiveObject, !locked && upgradeable);
    // One of the three objects is switched on per call: Show(false, false) lights this one, and
    // Show(true, false) only the locked one.
    SetActive(_unlockDeactiveObject, !locked && !upgradeable);
    _upgradeable = upgradeable;
}

namespace {

const UserBalance* BalanceOf(const engine::Ref<UserDataService>& userData) {
    // A null result counts as a balance of 0 in both checks, so a next-level cost of 0 still
    // passes.
    if (!userData || !userData->userData.profileData)
        return nullptr;
    const auto& balance = userData->userData.profileData->userBalance;
    return balance ? &*balance : nullptr;
}

}  // namespace

bool BaseSceneGlimmetUpgradeController::IsUpgradeRequirementsMet(const LevelData& levelData) const {
    return IsCoinRequirementsMet(levelData) && IsDnaRequirementsMet(levelData);
}

bool BaseSceneGlimmetUpgradeController::IsCoinRequirementsMet(const LevelData& levelData) const {
    const UserBalance* balance = BalanceOf(_userDataService);
    // An exact balance is enough: 100 coins meet a cost of 100, 99 do not.
    return (balance ? balance->Coin : 0) >= levelData.nextLevelRequiredCoin;
}

bool BaseSceneGlimmetUpgradeController::IsDnaRequirementsMet(const LevelData& levelData) const {
    const UserBalance* balance = BalanceOf(_userDataService);
    return (balance ? balance->Dna : 0) >= levelData.nextLevelRequiredDna;
}

}  // namespace Glimmets

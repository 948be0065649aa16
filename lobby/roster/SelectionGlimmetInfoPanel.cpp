/*
 * Fills the three labels from one model. Name and asset code come from the model, while fame and
 * level come from the player's own record in UserDataService, looked up by asset code.
 */
#include "lobby/roster/SelectionGlimmetInfoPanel.h"

#include <string>

#include "foundation/services/FindService.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "online/user/UserDataService.h"

namespace Glimmets {

void SelectionGlimmetInfoPanel::Init() {
    _userDataService = FindService<UserDataService>();
}

void SelectionGlimmetInfoPanel::SetInfo(const BaseSceneGlimmet& model) {
    if (_glimmetName)
        _glimmetName->SetText(model.PersistentData.GlimmetName);
    // These defaults also stand when the service or the player's record is not found.
    int fame = 0, level = 1;
    const InTeamGlimmetData* owned =
        _userDataService && !model.Locked()
            ? _userDataService->GetUserGlimmetDataWithAssetCode(model.PersistentData.AssetCode)
            : nullptr;
    if (owned) {
        fame = owned->AchievedFame;
        // A record without levelData shows "LEVEL 0", not the default 1.
        level = owned->Glimmy && owned->Glimmy->levelData ? owned->Glimmy->levelData->level : 0;
    }
    if (_gainedFameText)
        _gainedFameText->SetText(std::to_string(fame));
    if (_levelText)
        _levelText->SetText("LEVEL " + std::to_string(level));
}

}  // namespace Glimmets

/*
 * Draws the profile panel from the locally held profile and swaps it with the main menu. Init must
 * run first, as it finds the services the other methods use. Activate shows the panel, fills it
 * and registers it with the ProfileService; Deactivate hides it, replaces that registration with
 * null and brings the menu back.
 */
#include "lobby/profile/ProfileInfoGUI.h"

#include "foundation/services/FindService.h"
#include "lobby/profile/UsernameChangeController.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/scene/BackgroundController.h"
#include "lobby/scene/BindClick.h"
#include "lobby/scene/MainMenuCanvasController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/profile/ProfileService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::Profile {
namespace {

void SetNumber(const engine::Ref<engine::TextLabel>& label, int value) {
    if (label)
        label->SetText(std::to_string(value));
}

}  // namespace

void ProfileInfoGUI::Init() {
    _userDataService = FindService<UserDataService>();
    _glimmetDataService = FindService<PvP::Data::GlimmetDataService>();
    _baseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    // InteractableProfileController calls Init on every enable, so these bindings must not pile
    // up; otherwise one tap would run its handler several times.
    BindClick(_exitButton, *this, [this] { Deactivate(); });
    BindClick(_usernameSelectionButton, *this, [this] { OpenNameChangePanel(); });
}

void ProfileInfoGUI::Activate() {
    gameObject().SetActive(true);
    UpdateData();
    if (_userDataService && _userDataService->ProfileService)
        _userDataService->ProfileService->SetActiveProfileInfoGUI(this);
    if (auto* service = _baseSceneControllerService.Get()) {
        service->MainMenuCanvasController->Disable();
        service->BackgroundController->SetBackground(BackgroundType::PatternedBackground);
        service->GlimmetSelection->DisableSelectedGlimmet();
    }
}

void ProfileInfoGUI::Deactivate() {
    gameObject().SetActive(false);
    if (_userDataService && _userDataService->ProfileService)
        _userDataService->ProfileService->SetActiveProfileInfoGUI(nullptr);
    if (auto* service = _baseSceneControllerService.Get()) {
        service->MainMenuCanvasController->Enable();
        service->GlimmetSelection->EnableSelectedGlimmet();
        service->BackgroundController->SetBackground(BackgroundType::RoomBackground);
    }
}

// Without a loaded profile the labels keep their former contents.
void ProfileInfoGUI::UpdateData() {
    if (!_userDataService || !_userDataService->userData.profileData)
        return;
    const ProfileData& profile = *_userDataService->userData.profileData;
    // The name is text typed by a player, so it is escaped before it goes to the label. A profile
    // without a user shows an empty name.
    if (_usernameText)
        _usernameText->SetText(
            engine::TextLabel::Escape(profile.user ? profile.user->username : std::string()));
    ShowMostPlayed(profile.mostPlayedGlimmyId);
    // First places and battles are sums over the modes: 3 first places in 10 battles plus 1 in 5
    // show as 4 and 15. The kill and streak figures are single profile values.
    int firstPlaces = 0, battles = 0;
    for (const GameModeStat& stat : profile.gameModeStats) {
        firstPlaces += stat.FirstPlaceCount;
        battles += stat.PlayCount;
    }
    SetNumber(_firstRankCount, firstPlaces);
    SetNumber(_totalBattleCount, battles);
    SetNumber(_totalKillCount, profile.totalKill);
    SetNumber(_highestKillStreak, profile.highestKillStreak);
    SetNumber(_longestWinStreak, profile.longestWinStreak);
    SetNumber(_totalFameText, profile.userBalance ? profile.userBalance->CurrentFame : 0);
}

// Uses _userDataService without a test, relying on the one in UpdateData. The id is turned into an
// asset code and the code into catalogue data; if either step yields nothing, data stays empty and
// the placeholders are shown.
void ProfileInfoGUI::ShowMostPlayed(int glimmyId) {
    std::optional<PvPGlimmetPersistentData> data;
    if (auto code = _userDataService->GetGlimmetAssetCodeWithId(glimmyId);
        code && _glimmetDataService)
        data = _glimmetDataService->GetPersistentDataWithAssetCode(*code);
    if (_mostPlayedGlimmetImage)
        _mostPlayedGlimmetImage->SetSprite(data ? data->UIData.ProfileSprite
                                                : _unknownGlimmetSprite);
    if (_mostPlayedGlimmetName)
        _mostPlayedGlimmetName->SetText(data ? data->GlimmetName : _unknownGlimmetName);
}

void ProfileInfoGUI::OpenNameChangePanel() {
    // False tells the rename panel that it was not opened from the main menu, so it leaves the
    // menu disabled, as Activate set it, both on opening and on closing.
    if (auto* service = _baseSceneControllerService.Get())
        service->UsernameChangeController->Activate(false);
}

void ProfileInfoGUI::OnDestroy() {
    // The handlers capture this and must not remain on buttons that outlive the panel.
    for (const auto& button : {_exitButton, _usernameSelectionButton})
        if (button)
            button->onClick.RemoveAllListeners();
}

}  // namespace Glimmets::Profile

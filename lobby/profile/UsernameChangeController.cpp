/*
 * Takes a rename from the submit tap to the server's answer. OnSubmitButtonClick copies the input
 * into _username, CheckRules tests the text, and the request ends in UsernameChangeSuccess or
 * UsernameChangeFail. The submit button is disabled while a request is open, so a second tap
 * cannot replace _username before the answer is handled. Init must come first, since the other
 * methods use the services without testing them.
 */
#include "lobby/profile/UsernameChangeController.h"

#include "engine/Preferences.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "foundation/utilities/StringExtensions.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/scene/BackgroundController.h"
#include "lobby/scene/FailurePopup.h"
#include "lobby/scene/MainMenuCanvasController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "online/profile/ProfileService.h"
#include "online/server/GameServerService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::Profile {

void UsernameChangeController::Init() {
    _userDataService = FindService<UserDataService>();
    _baseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    if (_submitButton)
        _submitButton->onClick.AddListener([this] { OnSubmitButtonClick(); }, this);
}

void UsernameChangeController::Activate(bool comingFromMainMenu) {
    auto& service = *_baseSceneControllerService;
    service.Analytics->OnUsernameChangePanelActivated();
    // Remembered for the whole visit: Deactivate enables the main menu again only if this call
    // disabled it, and a successful rename uses it to decide whether to refresh the profile panel.
    _isComingFromMainMenu = comingFromMainMenu;
    if (_canvas)
        _canvas->SetActive(true);
    service.GlimmetSelection->DisableSelectedGlimmet();
    service.BackgroundController->SetBackground(BackgroundType::PatternedBackground);
    if (comingFromMainMenu)
        service.MainMenuCanvasController->Disable();
}

void UsernameChangeController::Deactivate() {
    auto& service = *_baseSceneControllerService;
    if (_canvas)
        _canvas->SetActive(false);
    service.GlimmetSelection->EnableSelectedGlimmet();
    service.BackgroundController->SetBackground(BackgroundType::RoomBackground);
    if (_isComingFromMainMenu)
        service.MainMenuCanvasController->Enable();
}

void UsernameChangeController::OnSubmitButtonClick() {
    _username = _inputField ? _inputField->text() : std::string();
    if (!CheckRules())
        return;
    // Tested before the button is disabled, so a submit without a server service leaves the button
    // usable.
    auto* facade = GameServerService::Instance();
    if (!facade)
        return;
    if (_submitButton)
        _submitButton->SetInteractable(false);
    facade->User_Update_Username(
        _username, [this](const std::string&, std::int64_t) { UsernameChangeSuccess(); },
        [this](const HttpFailedException&, std::int64_t) { UsernameChangeFail(); }, this);
}

bool UsernameChangeController::CheckRules() {
    const std::string text = _inputField ? _inputField->text() : std::string();
    // Counts UTF-16 units, not bytes. An emoji outside the basic plane takes 2 units, so four of
    // them make 8 and pass, while five make 10 and are refused.
    const std::size_t length = StringExtensions::Utf16Length(text);
    if (length >= 1 && length <= kMaxUsernameLength && !StringExtensions::IsNullOrWhiteSpace(text))
        return true;
    OpenUsernameRuleFailFeedback();
    // The first flag is the outcome and the second tells whether the server was asked: false,
    // false for a broken rule, false, true for a refusal by the server, and true, true for
    // success.
    _baseSceneControllerService->Analytics->OnUsernameChangeSubmit(false, false);
    return false;
}

void UsernameChangeController::UsernameChangeSuccess() {
    if (_submitButton)
        _submitButton->SetInteractable(true);
    // The local profile takes the new name before the panel refresh below, because
    // ProfileInfoGUI::UpdateData reads the name from there.
    auto& profile = _userDataService->userData.profileData;
    if (profile && profile->user)
        profile->user->username = _username;
    auto& profileService = _userDataService->ProfileService;
    if (profileService)
        profileService->SetName(_username);
    engine::PlayerPrefs::SetInt("IsUsernameChanged", 1);
    _baseSceneControllerService->Analytics->OnUsernameChangeSubmit(true, true);
    // Opened from the main menu, the rename has no profile panel behind it to redraw.
    if (!_isComingFromMainMenu && profileService)
        profileService->UpdateActiveProfileInfoGUI();
    Deactivate();
}

void UsernameChangeController::UsernameChangeFail() {
    _baseSceneControllerService->Analytics->OnUsernameChangeSubmit(false, true);
    // Enabled again so that the player can submit another name in the panel, which stays open.
    if (_submitButton)
        _submitButton->SetInteractable(true);
    OpenUsernameChangeFailFeedback();
    ShowGeneralFailedPopup("The name could not be changed. Please try another one.");
}

void UsernameChangeController::PlayFeedback(engine::Sequence& sequence,
                                            const engine::Ref<engine::GameObject>& feedback) {
    // Stops the previous run of this feedback, so that two sequences do not drive the same scale
    // at once. A full run takes 0.3 + 1.3 + 0.3 = 1.9: growing, holding and shrinking.
    sequence.Kill(false);
    if (!feedback)
        return;
    sequence = engine::Tweens::Sequence(*this);
    sequence.Append(engine::Tweens::Scale(feedback->transform(), 1.0f, 0.3f))
        .AppendInterval(1.3f)
        .Append(engine::Tweens::Scale(feedback->transform(), 0.0f, 0.3f));
}

void UsernameChangeController::OpenUsernameRuleFailFeedback() {
    PlayFeedback(_usernameRuleFailSeq, _usernameRuleFailFeedback);
}

void UsernameChangeController::OpenUsernameChangeFailFeedback() {
    PlayFeedback(_usernameChangeFailSeq, _usernameChangeFailFeedback);
}

// Sequences still running would go on animating for a panel that no longer exists, so both are
// ended here.
void UsernameChangeController::OnDestroy() {
    _usernameChangeFailSeq.Kill(false);
    _usernameRuleFailSeq.Kill(false);
    if (_submitButton)
        _submitButton->onClick.RemoveAllListeners();
}

}  // namespace Glimmets::Profile

/*
 * Drives the creature details screen from one remembered model: SetGlimmetStats stores it and
 * redraws the bars, skill pictures, profile and upgrade button from it. An upgrade runs from the
 * click through a server request to either a failure popup or a success path, which plays the
 * animations, subscribes to the profile fetch and asks for it; that fetch then redraws the screen.
 * Init has to run first, because it finds the services and wires the buttons. Two flags, one for
 * hovering a locked creature and one for locking all buttons, share control of the select button.
 */
#include "lobby/details/GlimmetDetails.h"

#include <string>

#include "engine/Log.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/FindService.h"
#include "lobby/details/DisplayNames.h"
#include "lobby/details/GlimmetSkillButton.h"
#include "lobby/details/SkillDetails.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "lobby/roster/BaseSceneGlimmetUpgradeController.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/scene/BaseSceneAnalytics.h"
#include "lobby/scene/FailurePopup.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "online/currency/CurrencyService.h"
#include "online/server/GameServerService.h"
#include "online/user/UserDataService.h"

namespace Glimmets {

void GlimmetDetails::Init() {
    _userDataService = FindService<UserDataService>();
    _baseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    _userprofileDataRequiredEvent = FindService<UserProfileDataRequiredEvent>();
    _profileDataFetchEvent = FindService<UserProfileDataFetchEvent>();
    // Pairs each button with the public listener list that its click fires, so outside code can
    // subscribe to the screen without touching the buttons.
    const std::pair<engine::Ref<engine::Button>, engine::ListenerList<>*> relays[] = {
        {_glimmetSelectButton, &OnGlimmetSelectButtonClick},
        {_backButton, &OnBackButtonClick},
        {_homeButton, &OnHomeButtonClick},
    };
    for (const auto& relay : relays)
        if (relay.first)
            relay.first->onClick.AddListener([action = relay.second] { action->Fire(); }, this);
    if (_upgradeButton)
        _upgradeButton->onClick.AddListener([this] { OnUpgradeButtonClick(); }, this);
    InitGlimmetSkillButtons();
}

void GlimmetDetails::InitGlimmetSkillButtons() {
    for (const auto& button : GlimmetSkillButtons)
        if (button)
            button->OnSkillUseRequest = [this](int index) { OnSkillUseRequest(index); };
}

void GlimmetDetails::SetGlimmetStats(BaseSceneGlimmet& model) {
    // Stored first because the four setters take no model and read this field instead.
    _activeGlimmet = model;
    SetBars();
    SetSkills();
    SetProfile();
    SetUpgradeButton();
}

// An unlocked creature uses its owned entry if that holds a record; a locked one, or an entry
// without a record, falls through to the catalogue. isMaxLevel is cleared up front and set only
// from owned data, so the catalogue path reports false. The result is null without a model or a
// user data service.
const Glimmy* GlimmetDetails::ShownRecord(bool& isMaxLevel) const {
    isMaxLevel = false;
    if (!_activeGlimmet || !_userDataService)
        return nullptr;
    const std::string& code = _activeGlimmet->PersistentData.AssetCode;
    if (!_activeGlimmet->Locked())
        if (const InTeamGlimmetData* owned =
                _userDataService->GetUserGlimmetDataWithAssetCode(code);
            owned && owned->Glimmy) {
            isMaxLevel = owned->IsMaxGlimmyLevel;
            return &*owned->Glimmy;
        }
    return _userDataService->GetGlimmetDataWithAssetCode(code);
}

void GlimmetDetails::SetBars() {
    bool isMaxLevel = false;
    const Glimmy* record = ShownRecord(isMaxLevel);
    // Missing level data becomes a default LevelData, and a missing next level falls back to the
    // current one, which puts both sliders of a bar at the same place.
    const LevelData level = record && record->levelData ? *record->levelData : LevelData{};
    const LevelData next = record && record->nextLevelData ? *record->nextLevelData : level;
    // Locked creatures and missing next levels show no increase.
    const bool reachedMax = !_activeGlimmet || _activeGlimmet->Locked() || isMaxLevel || !record ||
                            !record->nextLevelData;
    _attackStatIndicator.SetFillBar(level.GetAttackPowerAverage(), next.GetAttackPowerAverage(),
                                    reachedMax);
    _healthStatIndicator.SetFillBar(static_cast<float>(level.hp), static_cast<float>(next.hp),
                                    reachedMax);
    _speedStatIndicator.SetFillBar(static_cast<float>(level.speed), static_cast<float>(next.speed),
                                   reachedMax);
    if (_levelText)
        _levelText->SetText("LEVEL " + std::to_string(level.level));
}

void GlimmetDetails::SetSkills() {
    if (!_activeGlimmet)
        return;
    const auto& skills = _activeGlimmet->PersistentData.SkillData;
    // Stops at the shorter list: with 3 skills and 2 rows the third picture is left out. Only the
    // sprite is set here; the row's texts are filled by SkillDetails in its own rows.
    for (std::size_t i = 0; i < skills.size() && i < _skillGUIs.size(); ++i)
        if (_skillGUIs[i].SkillImage)
            _skillGUIs[i].SkillImage->SetSprite(skills[i].SkillSprite);
}

void GlimmetDetails::SetProfile() {
    if (!_activeGlimmet)
        return;
    const PvPGlimmetPersistentData& data = _activeGlimmet->PersistentData;
    if (_glimmetImage)
        _glimmetImage->SetSprite(data.UIData.ProfileSprite);
    if (_glimmetName)
        _glimmetName->SetText(data.GlimmetName);
    if (_glimmetDescription)
        _glimmetDescription->SetText(data.UIData.Description);
    if (_glimmetType)
        _glimmetType->SetText(DisplayName(data.UIData.GlimmetType));
}

void GlimmetDetails::SetCosts(const std::string& coin, const std::string& dna) {
    if (_requiredCoinToUpgradeText)
        _requiredCoinToUpgradeText->SetText(coin);
    if (_requiredDnaToUpgradeText)
        _requiredDnaToUpgradeText->SetText(dna);
}

void GlimmetDetails::SetUpgradeButton() {
    bool isMaxLevel = false;
    const Glimmy* record = ShownRecord(isMaxLevel);
    const bool owned = _activeGlimmet && _userDataService &&
                       _userDataService->IsUserGlimmet(_activeGlimmet->PersistentData.AssetCode);
    // Comes before the cost lookup so that an owned creature at its top level reads MAX whatever
    // costs its record still carries.
    if (owned && isMaxLevel) {
        SetCosts("MAX", "MAX");
        SetInteractable(_upgradeButton, false);
        return;
    }
    // Dashes stand for costs that cannot be known without a record and its level data.
    if (!record || !record->levelData) {
        SetCosts("-", "-");
        SetInteractable(_upgradeButton, false);
        return;
    }
    const LevelData& level = *record->levelData;
    SetCosts(std::to_string(level.nextLevelRequiredCoin),
             std::to_string(level.nextLevelRequiredDna));
    // The model needs no null check here: ShownRecord returns a record only when there is an
    // active model.
    const auto& marker = _activeGlimmet->UpgradeController;
    // A creature that is not owned still shows its costs, but with the button off.
    SetInteractable(_upgradeButton, owned && marker && marker->IsUpgradeRequirementsMet(level));
}

void GlimmetDetails::OnUpgradeButtonClick() {
    if (!_activeGlimmet || !_userDataService)
        return;
    // Switched off before the request goes out, so a quick second tap does not send another
    // upgrade. SetUpgradeButton decides its state again after a failure or after the profile
    // fetch.
    SetInteractable(_upgradeButton, false);
    // The catalogue record supplies the id for the request, whereas the numbers on screen may come
    // from the owned record.
    const Glimmy* record =
        _userDataService->GetGlimmetDataWithAssetCode(_activeGlimmet->PersistentData.AssetCode);
    auto* facade = GameServerService::Instance();
    if (!record || !facade) {
        engine::Log::Error("No catalogue record to upgrade " +
                           _activeGlimmet->PersistentData.AssetCode);
        SetUpgradeButton();
        return;
    }
    // Captured by the success callback so that the animations play on the creature that was
    // upgraded, even if another one is shown by the time the answer arrives.
    engine::Ref<BaseSceneGlimmet> model = _activeGlimmet;
    facade->Glimmet_Upgrade_Level(
        record->id,
        [this, model](const std::string&, std::int64_t) { OnUpgradeSuccess(model.Get()); },
        [this](const HttpFailedException&, std::int64_t) { OnUpgradeFailed(); }, this);
    // Reports the click and not the outcome: it follows the request call without regard to the
    // answer.
    _baseSceneControllerService->Analytics->GlimmetUpgradeClicked(*record);
}

void GlimmetDetails::OnUpgradeSuccess(BaseSceneGlimmet* model) {
    if (model)
        model->PlayUpgradeAnimations();
    // A non-zero token means a fetch is already awaited, so a second success before it arrives
    // does not subscribe twice. Subscribing comes before the Fire below so that a fetch that
    // completes at once is still heard.
    if (_profileDataFetchEvent && !_profileFetchToken)
        _profileFetchToken = _profileDataFetchEvent->Subscribe(
            [this](bool fetched) { OnProfileDataFetch(fetched); }, this);
    const auto& info = _userDataService->userData.userInfoData;
    if (_userprofileDataRequiredEvent)
        _userprofileDataRequiredEvent->Fire(info && info->user ? info->user->hashId : "");
}

void GlimmetDetails::OnUpgradeFailed() {
    ShowGeneralFailedPopup("The upgrade did not go through. Please try again.");
    // Brings back the button that the click switched off, provided the requirements are still met.
    SetUpgradeButton();
}

// Runs the same steps for either value of the flag.
void GlimmetDetails::OnProfileDataFetch(bool /*fetched*/) {
    _baseSceneControllerService->GlimmetSelection->OnProfileDataReloaded();
    if (auto& currency = _userDataService->CurrencyService)
        if (auto& panel = currency->CurrencyPanelController)
            panel->AnimateAllToUserData();
    // Unsubscribing makes this one-shot, and the zeroed token lets the next upgrade subscribe
    // again and tells OnDestroy that nothing is left to remove. Both happen before the model
    // check, so the early return cannot leave the subscription behind.
    _profileDataFetchEvent->UnSubscribe(_profileFetchToken);
    _profileFetchToken = 0;
    if (!_activeGlimmet)
        return;
    // SetGUI rather than Enable: the popup's numbers are refreshed without opening it or adding
    // another exit listener.
    if (_skillDetails)
        _skillDetails->SetGUI(*_activeGlimmet);
    SetGlimmetStats(*_activeGlimmet);
    SetUpgradeButton();
}

void GlimmetDetails::OnSkillUseRequest(int index) {
    if (!_activeGlimmet)
        return;
    // An index outside 0 to 2 plays nothing.
    switch (index) {
        case 0:
            _activeGlimmet->PlayBasicAttack();
            break;
        case 1:
            _activeGlimmet->PlayPrimarySkill();
            break;
        case 2:
            _activeGlimmet->PlaySecondarySkill();
            break;
        default:
            break;
    }
}

void GlimmetDetails::OnSkillDetailsButtonClick() {
    if (_skillDetails && _activeGlimmet)
        _skillDetails->Enable(*_activeGlimmet);
}

void GlimmetDetails::SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button)
        button->SetInteractable(interactable);
}

// The flag makes repeated hover calls harmless: only the first one touches the button, until the
// matching unhover clears it.
void GlimmetDetails::OnHoveringLockedGlimmet() {
    if (_hoveringGlimmetLock)
        return;
    SetInteractable(_glimmetSelectButton, false);
    _hoveringGlimmetLock = true;
}

void GlimmetDetails::OnUnhoveringLockedGlimmet() {
    if (!_hoveringGlimmetLock)
        return;
    _hoveringGlimmetLock = false;
    // Leaving a locked creature must not re-enable a button that LockAllButtons switched off;
    // UnlockAllButtons settles its state later.
    if (!_allButtonsLock)
        SetInteractable(_glimmetSelectButton, true);
}

void GlimmetDetails::LockAllButtons() {
    // The flag outlasts this call so that an unhover during the lock leaves the select button off.
    // The upgrade button is not part of this lock.
    _allButtonsLock = true;
    for (const auto& button : {_glimmetSelectButton, _backButton, _homeButton})
        SetInteractable(button, false);
}

void GlimmetDetails::UnlockAllButtons() {
    _allButtonsLock = false;
    SetInteractable(_backButton, true);
    SetInteractable(_homeButton, true);
    // Assumes a locked creature until the shown one proves otherwise, so with nothing shown the
    // select button stays off while back and home return.
    bool shownLocked = true;
    if (const auto& shown = _baseSceneControllerService->GlimmetSelection->ShownGlimmet;
        shown && shown->BaseSceneGlimmet)
        shownLocked = shown->BaseSceneGlimmet->Locked();
    SetInteractable(_glimmetSelectButton, !shownLocked);
}

void GlimmetDetails::OnDestroy() {
    // Drops the click listeners, whose lambdas point into this object.
    for (const auto& button : {_glimmetSelectButton, _backButton, _homeButton, _upgradeButton})
        if (button)
            button->onClick.RemoveAllListeners();
    // The token is still set if the screen is destroyed between an accepted upgrade and its
    // profile fetch.
    if (_profileDataFetchEvent && _profileFetchToken)
        _profileDataFetchEvent->UnSubscribe(_profileFetchToken);
}

}  // namespace Glimmets

#pragma once

#include <vector>

#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "lobby/details/GlimmetSkillGUI.h"
#include "lobby/details/GlimmetStatIndicator.h"
#include "lobby/hints/MiniDescriptionController.h"
#include "lobby/scene/BaseMainCanvas.h"

namespace Glimmets {

class BaseSceneGlimmet;
class GlimmetSkillButton;
struct Glimmy;
class HttpFailedException;
class PvPBaseSceneControllerService;
class SkillDetails;
class UserDataService;
class UserProfileDataFetchEvent;
class UserProfileDataRequiredEvent;

// The creature details: stats with the next level's gain, skills, skill previews and the level
// upgrade. An upgrade plays its animation only once the backend accepted it; a refused one
// shows the failed popup and leaves everything as it was.
class GlimmetDetails : public BaseMainCanvas {
public:
    engine::Ref<SkillDetails> _skillDetails;
    std::vector<engine::Ref<GlimmetSkillButton>> GlimmetSkillButtons;
    engine::ListenerList<> OnGlimmetSelectButtonClick;
    engine::ListenerList<> OnBackButtonClick;
    engine::ListenerList<> OnHomeButtonClick;
    engine::Ref<engine::Image> _glimmetImage;
    engine::Ref<engine::TextLabel> _glimmetName;
    engine::Ref<engine::TextLabel> _glimmetDescription;
    engine::Ref<engine::TextLabel> _glimmetType;
    engine::Ref<engine::TextLabel> _levelText;
    GlimmetStatIndicator _attackStatIndicator;
    GlimmetStatIndicator _healthStatIndicator;
    GlimmetStatIndicator _speedStatIndicator;
    std::vector<GlimmetSkillGUI> _skillGUIs;
    engine::Ref<engine::Button> _glimmetSelectButton;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _homeButton;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::TextLabel> _requiredCoinToUpgradeText;
    engine::Ref<engine::TextLabel> _requiredDnaToUpgradeText;
    MiniDescriptionControllers _miniDescriptionControllers;

    // The model last shown; it stays after the screen closes.
    BaseSceneGlimmet* ActiveGlimmet() const { return _activeGlimmet.Get(); }

    void Init();
    void SetGlimmetStats(BaseSceneGlimmet& model);
    void SetBars();
    void SetSkills();
    void SetProfile();
    void SetUpgradeButton();
    void OnUpgradeButtonClick();
    void OnUpgradeSuccess(BaseSceneGlimmet* model);
    void OnUpgradeFailed();
    // The profile fetch after an upgrade (one-shot): redraws the roster, the counters and this
    // screen.
    void OnProfileDataFetch(bool fetched);
    void OnSkillUseRequest(int index);
    void OnSkillDetailsButtonClick();
    void OnHoveringLockedGlimmet();
    void OnUnhoveringLockedGlimmet();
    void LockAllButtons();
    void UnlockAllButtons();
    void InitGlimmetSkillButtons();

    void OnEnable() override { CheckDescription(_miniDescriptionControllers); }
    void OnDisable() override { HideAllDescription(_miniDescriptionControllers); }
    void OnDestroy() override;

private:
    // The record the numbers come from: the owned creature's, else the catalogue's.
    const Glimmy* ShownRecord(bool& isMaxLevel) const;
    void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable);
    void SetCosts(const std::string& coin, const std::string& dna);

    engine::Ref<BaseSceneGlimmet> _activeGlimmet;
    bool _allButtonsLock = false;
    bool _hoveringGlimmetLock = false;
    engine::ListenerToken _profileFetchToken = 0;
    engine::Ref<UserDataService> _userDataService;
    engine::Ref<PvPBaseSceneControllerService> _baseSceneControllerService;
    engine::Ref<UserProfileDataRequiredEvent> _userprofileDataRequiredEvent;
    engine::Ref<UserProfileDataFetchEvent> _profileDataFetchEvent;
};

}  // namespace Glimmets

#pragma once

#include <optional>
#include <string>

#include "engine/Ref.h"
#include "foundation/scenes/SceneTypes.h"
#include "online/currency/CurrencyService.h"
#include "online/profile/ProfileService.h"
#include "online/protocol/GameModeType.h"
#include "online/user/DataService.h"

namespace Glimmets {

class AnalyticsService;
class LoadedSceneIsReadyEvent;
class LoadSceneEvent;
class LocalAuthDataEvent;
class QuestService;
class TrophyRoadService;
class UserProfileDataFetchEvent;
class UserProfileDataRequiredEvent;

// Owns the session's UserData: turns each sign-in into the data loading, stores each profile of
// the signed-in user, and requests the first scene once the first profile is in (the waiting
// room of the development run's mode when PlaySettings names one).
class UserDataService : public DataService<UserDataService> {
public:
    // The lobby's holders, set on the scene object.
    engine::Ref<Profile::ProfileService> ProfileService;
    engine::Ref<Currency::CurrencyService> CurrencyService;
    // TutorialScene marks the tutorial state at Begin.
    SceneTypes sceneToLoad = SceneTypes::PvP_Base;

    void Init() override;
    void Begin() override;
    void Dispose() override;

    // Stores the login reply and loads the user data (on the main-thread queue).
    void SetUserAuthData(UserInfoData userInfoData);
    // Requests the catalogue, the trophy road and the profile, without waiting for any.
    void LoadAllDataOnce();
    // Stores a profile of the signed-in user (on the main-thread queue).
    void SetUserProfileData(ProfileData data);
    // Requests the first scene once the login reply and the first profile are in.
    void IsDataReady();

    // Look-ups: exact, case-sensitive, first match; none when nothing matches.
    InTeamGlimmetData* GetSelectedGlimmetData();
    void SetSelectedGlimmetData(int id);
    InTeamGlimmetData* GetUserGlimmetDataWithAssetCode(const std::string& assetCode);
    Glimmy* GetGlimmetDataWithAssetCode(const std::string& assetCode);
    std::optional<std::string> GetGlimmetAssetCodeWithId(int id) const;
    std::optional<std::string> GetGameModeCodeWithId(int id) const;
    bool IsUserGlimmet(const std::string& assetCode);

private:
    void StoreProfile(ProfileData data);
    void SelectLastPlayedMode();
    // The mode of a development run and the selected creature for the battle; false (logged)
    // when either is missing.
    bool SelectPlayMode(GameModeType type);

    bool _isUserAuthDataReady = false;
    bool _isProfileDataReady = false;
    bool _isFirstLoad = false;

    engine::Ref<TrophyRoadService> trophyRoadService_;
    engine::Ref<QuestService> questService_;
    engine::Ref<Glimmets::AnalyticsService> analyticsService_;
    engine::Ref<LoadSceneEvent> loadSceneEvent_;
    engine::Ref<LocalAuthDataEvent> localAuthDataEvent_;
    engine::Ref<LoadedSceneIsReadyEvent> loadedSceneIsReadyEvent_;
    engine::Ref<UserProfileDataFetchEvent> userProfileDataFetchEvent_;
    engine::Ref<UserProfileDataRequiredEvent> userProfileDataRequiredEvent_;
};

}  // namespace Glimmets

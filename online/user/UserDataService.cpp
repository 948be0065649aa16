/*
 * Turns a login reply into requests for the catalogue, the trophy road and the profile, and the
 * first profile into the first scene request. SetUserAuthData and SetUserProfileData queue their
 * work on the main thread, where the data and its ready flags are written together. StoreProfile
 * then announces the profile, starts the quest load, settles the selected mode and ends in
 * IsDataReady, which acts once per Init. The look-ups that return pointers point into userData, so
 * their results must not be kept across a newer profile or catalogue.
 */
#include "online/user/UserDataService.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/analytics/AnalyticsService.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/events/OnlineEvents.h"
#include "online/quest/QuestService.h"
#include "online/server/GameServerService.h"
#include "online/trophy/TrophyRoadService.h"
#include "online/user/PlaySettings.h"

namespace Glimmets {
namespace {

// The result points at the element inside items, so changes made through it reach the stored data.
// It is valid until the vector is reallocated or replaced.
template <class T, class Pred>
T* FindFirst(std::vector<T>& items, Pred pred) {
    auto it = std::find_if(items.begin(), items.end(), pred);
    return it == items.end() ? nullptr : &*it;
}

bool HasAssetCode(const std::optional<Glimmy>& glimmy, const std::string& assetCode) {
    return glimmy && glimmy->assetCode == assetCode;
}

}  // namespace

void UserDataService::Init() {
    // Arms the first scene request. It is set before the locator check because the field starts
    // out false, and IsDataReady would otherwise return early for good.
    _isFirstLoad = true;
    ServiceLocator* locator = serviceLocator();
    if (!locator)
        return;
    trophyRoadService_ = locator->Get<TrophyRoadService>();
    questService_ = locator->Get<QuestService>();
    analyticsService_ = locator->Get<Glimmets::AnalyticsService>();
    loadSceneEvent_ = locator->Get<LoadSceneEvent>();
    localAuthDataEvent_ = locator->Get<LocalAuthDataEvent>();
    loadedSceneIsReadyEvent_ = locator->Get<LoadedSceneIsReadyEvent>();
    userProfileDataFetchEvent_ = locator->Get<UserProfileDataFetchEvent>();
    userProfileDataRequiredEvent_ = locator->Get<UserProfileDataRequiredEvent>();
}

void UserDataService::Begin() {
    if (sceneToLoad == SceneTypes::TutorialScene) {
        engine::PlayerPrefs::SetString("TutorialStateHolder", "PveTutorial");
        engine::PlayerPrefs::Save();
    }
    if (localAuthDataEvent_)
        localAuthDataEvent_->Subscribe(this, &UserDataService::SetUserAuthData);
    SetReady();
}

void UserDataService::Dispose() {
    if (localAuthDataEvent_)
        localAuthDataEvent_->UnSubscribe(this, &UserDataService::SetUserAuthData);
}

void UserDataService::SetUserAuthData(UserInfoData userInfoData) {
    engine::Ref<UserDataService> self(this);
    // The task tests self when it runs, which may be after this call has returned. The lambda is
    // mutable so that its own copy of the reply can be moved into userData; a const capture would
    // be copied once more.
    engine::Engine::Current().mainThread().Enqueue([self, userInfoData]() mutable {
        if (!self)
            return;
        self->userData.userInfoData = std::move(userInfoData);
        self->_isUserAuthDataReady = true;
        // Comes after the reply is stored, because the profile request takes its user id from
        // there.
        self->LoadAllDataOnce();
    });
}

// Runs for each login reply, so a later sign-in loads everything again; just the first scene
// request is limited to one.
void UserDataService::LoadAllDataOnce() {
    if (auto* facade = GameServerService::Instance())
        facade->Glimmet_All(userData, this);
    else
        engine::Log::Error("No GameServerService to load the creature catalogue");
    if (trophyRoadService_)
        trophyRoadService_->LoadTrophyData();
    const auto& info = userData.userInfoData;
    // A login reply without a user still fires the event, with an empty id.
    std::string hashId = info && info->user ? info->user->hashId : std::string();
    if (userProfileDataRequiredEvent_)
        userProfileDataRequiredEvent_->Fire(hashId);
}

void UserDataService::SetUserProfileData(ProfileData data) {
    engine::Ref<UserDataService> self(this);
    engine::Engine::Current().mainThread().Enqueue([self, data]() mutable {
        if (self)
            self->StoreProfile(std::move(data));
    });
}

void UserDataService::StoreProfile(ProfileData data) {
    // Stored before the event fires, so listeners that read userData find the new profile.
    userData.profileData = std::move(data);
    _isProfileDataReady = true;
    if (userProfileDataFetchEvent_)
        userProfileDataFetchEvent_->Fire(true);
    if (questService_)
        questService_->LoadQuestData();
    // Has to precede IsDataReady, where a development run may replace the mode selected here.
    SelectLastPlayedMode();
    if (ProfileService) {
        const auto& user = userData.profileData->user;
        ProfileService->Begin(user ? user->username : std::string());
    }
    IsDataReady();
}

// Brings the profile and the selection into line, in one of two directions; profileData must be
// set. With an applied mode pending, the selection wins: if its type is 3 and the profile says 1,
// the stored profile is changed to 3. Otherwise the profile wins: 1 is looked up and that mode
// becomes the selected one.
void UserDataService::SelectLastPlayedMode() {
    auto& user = userData.profileData->user;
    const auto& applied = PvpPersistentSceneData::SelectedMode;
    if (PvpPersistentSceneData::AppliedModePending && applied) {
        if (user)
            user->lastPlayedGameMode = static_cast<int>(applied->GameModeType);
        return;
    }
    // A profile without a user is looked up as mode 0.
    int lastPlayed = user ? user->lastPlayedGameMode : 0;
    auto* locator = serviceLocator();
    auto* modes = locator ? locator->Get<PvP::Data::GlimmetDataService>() : nullptr;
    auto mode = modes ? modes->GetGameModeData(lastPlayed) : std::nullopt;
    if (!mode) {
        engine::Log::Warning("No game mode data for the last played mode " +
                             std::to_string(lastPlayed) + "; the selected mode stays");
        return;
    }
    PvpPersistentSceneData::SelectedMode = mode->GameMode;
}

void UserDataService::IsDataReady() {
    // A profile that arrives after the first scene request also stops here, so refreshing the
    // profile does not change the scene.
    if (!_isUserAuthDataReady || !_isFirstLoad || !_isProfileDataReady)
        return;
    // Cleared before any event fires, so a listener that leads back here cannot request the scene
    // twice.
    _isFirstLoad = false;
    // A preference that was never written reads as 0 and leads to the tutorial.
    bool tutorialDone = engine::PlayerPrefs::GetInt("IsTutorialCompleted", 0) != 0;
    SceneLoadEventData request;
    request.type = tutorialDone ? SceneTypes::PvP_Base : SceneTypes::PvPTutorial;
    request.action = LoadSceneAction::KillAll;
    // When SelectPlayMode fails, the request keeps the scene chosen above and the normal loading
    // scene setting.
    if (const auto& play = PlaySettings::Current().mode; play && SelectPlayMode(*play)) {
        request.type = SceneTypes::PvPWaitingRoom;
        request.skipLoadingScene = true;
    }
    if (loadSceneEvent_)
        loadSceneEvent_->Fire(request);
    else
        engine::Log::Error("No LoadSceneEvent to request the first scene");
    // Names the scene at build index 0, whichever scene was requested above.
    if (loadedSceneIsReadyEvent_)
        loadedSceneIsReadyEvent_->Fire(engine::Engine::Current().scenes().GetSceneByBuildIndex(0));
    if (analyticsService_)
        analyticsService_->SendSessionStartMessage();
}

bool UserDataService::SelectPlayMode(GameModeType type) {
    auto* locator = serviceLocator();
    auto* modes = locator ? locator->Get<PvP::Data::GlimmetDataService>() : nullptr;
    auto mode = modes ? modes->GetGameModeData(type) : std::nullopt;
    const InTeamGlimmetData* selected = GetSelectedGlimmetData();
    // Everything is checked before the first assignment, so a failure leaves the previous mode and
    // creature selected.
    if (!mode || !selected || !selected->Glimmy) {
        engine::Log::Error("Cannot play game mode " + std::to_string(static_cast<int>(type)) +
                           (mode ? ": no creature is selected" : ": no such mode"));
        return false;
    }
    PvpPersistentSceneData::SelectedMode = mode->GameMode;
    PvpPersistentSceneData::SelectedGlimmetAssetCode = selected->Glimmy->assetCode;
    engine::Log::Info("Playing " + mode->GameMode.GameModeName + " with " +
                      selected->Glimmy->assetCode);
    return true;
}

InTeamGlimmetData* UserDataService::GetSelectedGlimmetData() {
    if (!userData.profileData)
        return nullptr;
    // The first entry marked 1 wins if several are marked.
    return FindFirst(userData.profileData->userGlimmets,
                     [](const InTeamGlimmetData& g) { return g.IsSelected == 1; });
}

void UserDataService::SetSelectedGlimmetData(int id) {
    if (!userData.profileData)
        return;
    auto& owned = userData.profileData->userGlimmets;
    // With owned ids 4, 7 and 9 and 7 selected, id 9 clears 7 and marks 9. An unknown id such as 5
    // leaves chosen null, so 7 is cleared and nothing is marked.
    InTeamGlimmetData* chosen = FindFirst(
        owned, [id](const InTeamGlimmetData& g) { return g.Glimmy && g.Glimmy->id == id; });
    // Every other mark goes, so exactly one creature is selected afterwards.
    for (auto& glimmet : owned)
        if (glimmet.IsSelected == 1 && &glimmet != chosen)
            glimmet.IsSelected = 0;
    if (chosen)
        chosen->IsSelected = 1;
}

// Searches the user's own creatures; entries without a Glimmy record never match.
InTeamGlimmetData* UserDataService::GetUserGlimmetDataWithAssetCode(const std::string& assetCode) {
    if (!userData.profileData)
        return nullptr;
    return FindFirst(userData.profileData->userGlimmets,
                     [&](const InTeamGlimmetData& g) { return HasAssetCode(g.Glimmy, assetCode); });
}

// Searches the whole catalogue, whether or not the user owns the creature.
Glimmy* UserDataService::GetGlimmetDataWithAssetCode(const std::string& assetCode) {
    return FindFirst(userData.allGlimmets,
                     [&](const Glimmy& g) { return g.assetCode == assetCode; });
}

std::optional<std::string> UserDataService::GetGlimmetAssetCodeWithId(int id) const {
    for (const auto& glimmy : userData.allGlimmets)
        if (glimmy.id == id)
            return glimmy.assetCode;
    return std::nullopt;
}

// The modes come with the profile, so there is no answer before the first one is stored.
std::optional<std::string> UserDataService::GetGameModeCodeWithId(int id) const {
    if (!userData.profileData)
        return std::nullopt;
    for (const auto& mode : userData.profileData->userGameModes)
        if (mode.Id == id)
            return mode.Code;
    return std::nullopt;
}

bool UserDataService::IsUserGlimmet(const std::string& assetCode) {
    return GetUserGlimmetDataWithAssetCode(assetCode) != nullptr;
}

}  // namespace Glimmets

/*
 * Follows a user from sign-in through data loading to the first scene, then checks refreshes,
 * failures and look-ups. Replies are scripted per path before the backend starts or an event asks
 * for them, and stepping the clock lets the requests and their handlers run. A profile reply feeds
 * several places at once: the stored user data, the selected game mode, the profile service with
 * its active widget, and the scene request. The tests read those places together with the recorded
 * requests, scenes and log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "foundation/events/FoundationEvents.h"
#include "online/auth/StoredSession.h"
#include "online/auth/UserAuthCanvasService.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/events/OnlineEvents.h"
#include "online/profile/ProfileController.h"
#include "online/user/UserDataService.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using engine::LogLevel;
using engine::PlayerPrefs;

constexpr const char* kCatalogue = R"([{"id":3,"assetCode":"bubo"},{"id":5,"assetCode":"croco"}])";

// Tests that need a signed-in user call StartSignedIn with the profile they want; the others
// script the sign-in or fill the user data themselves.
class UserDataServiceTest : public ::testing::Test {
protected:
    // A fresh stored session signs in at once; the data loading replies come from the script.
    void StartSignedIn(const std::string& profile) {
        // The session has to be stored and the replies queued before Start, because the sign-in
        // and the loading requests follow from it without another call.
        backend.StoreSession(12, "H12", 86400, 60);
        ScriptLoading(profile);
        backend.Start();
        backend.Step(0.3);
    }
    void ScriptLoading(const std::string& profile) {
        backend.Reply("/glimmets", kCatalogue);
        backend.Reply("/v1/trophy/items", "[]");
        backend.Reply("/v1/user/trophies", "[]");
        backend.Reply("/v2/user/profile", profile);
        backend.Reply("/userQuest/get", "[]");
    }
    UserDataService& Users() { return backend.Get<UserDataService>(); }

    testing::BackendWorld backend;
};

// With no stored session, the empty checkEmail answer leads to a registration, and its reply signs
// the user in. The path list is compared whole, so it fixes the order: version check, sign-in,
// catalogue, trophies, profile, quests.
TEST_F(UserDataServiceTest, ADeviceAccountLoadsTheUserDataAndRequestsTheFirstScene) {
    backend.Reply("/v1/user/checkEmail", "");
    backend.Reply("/v1/user/register", testing::LoginReply(12, "H12"));
    ScriptLoading(testing::ProfileReply("H12", 11, "Pat"));
    backend.Start();
    backend.Step(0.5);

    EXPECT_EQ(backend.Paths(),
              (std::vector<std::string>{
                  "/required/version", "/v1/user/checkEmail", "/v1/user/register", "/glimmets",
                  "/v1/trophy/items", "/v1/user/trophies", "/v2/user/profile", "/userQuest/get"}));
    ASSERT_EQ(backend.sceneRequests.size(), 1u);
    const SceneLoadEventData& request = backend.sceneRequests[0];
    EXPECT_EQ(request.type, SceneTypes::PvPTutorial);
    EXPECT_EQ(request.action, LoadSceneAction::KillAll);
    EXPECT_FALSE(request.skipLoadingScene);
    EXPECT_FALSE(request.callback);

    ASSERT_TRUE(Users().userData.profileData);
    EXPECT_EQ(Users().userData.userInfoData->token, "token-1");
    EXPECT_EQ(Users().userData.allGlimmets.size(), 2u);
    ASSERT_TRUE(PvpPersistentSceneData::SelectedMode);
    // The 11 passed to ProfileReply is the last played mode, which selects Team; a later test
    // passes 7 and gets Deathmatch.
    EXPECT_EQ(PvpPersistentSceneData::SelectedMode->GameModeType, GameModeType::Team);
    EXPECT_EQ(Users().ProfileService->Username, "Pat");
    EXPECT_EQ(Users().ProfileService->ProfilePicture, "ProfilePicture_Default");

    // The first scene request takes the sign-in canvas down.
    auto& canvas = backend.Get<UserAuthCanvasService>();
    // The canvas is checked one frame after the scene request, not directly after the step that
    // produced it.
    backend.Frames(1);
    EXPECT_FALSE(canvas.isActive);
    EXPECT_FALSE(canvas.authCanvas->activeSelf());
    EXPECT_FALSE(canvas.BGpanel->activeSelf());
    EXPECT_FALSE(canvas.termsAndServicesPanel);
    bool sessionStarted = false;
    // The whole list is searched because the test does not fix which other analytics events are
    // recorded or in what order.
    for (const auto& event : backend.analytics)
        sessionStarted = sessionStarted || event.GetEventName() == "session_start";
    EXPECT_TRUE(sessionStarted);
}

// A refresh for the signed-in user updates name and mode, notifies listeners and fetches the
// quests again. The scene count stays at the one from startup, so a refresh cannot pull the player
// out of the current scene.
TEST_F(UserDataServiceTest, LaterProfilesNotifyAndReloadButRequestNoScene) {
    StartSignedIn(testing::ProfileReply("H12", 11));
    int fetched = 0;
    // Subscribing after the sign-in leaves the startup profile out of the count, so the expected 1
    // belongs to the refresh alone.
    backend.Get<UserProfileDataFetchEvent>().Subscribe([&](bool) { ++fetched; });
    backend.Reply("/v2/user/profile", testing::ProfileReply("H12", 7, "Renamed"));
    backend.Reply("/userQuest/get", "[]");
    backend.Get<UserProfileDataRequiredEvent>().Fire("H12");
    backend.Step(0.2);

    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(backend.sceneRequests.size(), 1u);
    EXPECT_EQ(backend.RequestsTo("/userQuest/get").size(), 2u);
    EXPECT_EQ(PvpPersistentSceneData::SelectedMode->GameModeType, GameModeType::Deathmatch);
    EXPECT_EQ(Users().ProfileService->Username, "Renamed");
}

TEST_F(UserDataServiceTest, EachProfileShowsOnTheActiveProfileWidget) {
    StartSignedIn(testing::ProfileReply("H12", 11, "Pat"));
    Profile::ProfileService& profiles = *Users().ProfileService;
    // Builds the smallest widget the service can write to: a label on the object itself and an
    // image on a child object.
    auto makeWidget = [this](const char* name) -> Profile::ProfileController& {
        engine::GameObject& object = backend.world.Create(name);
        auto& widget = object.AddComponent<Profile::ProfileController>();
        widget._username = object.AddComponent<engine::TextLabel>();
        widget._profilePicture =
            backend.world.Create("picture", &object).AddComponent<engine::Image>();
        return widget;
    };
    Profile::ProfileController& first = makeWidget("first");
    Profile::ProfileController& second = makeWidget("second");
    // Making a widget active fills it at once from the stored values; no new profile is requested
    // for "Pat" to appear.
    profiles.SetActiveProfile(&first);
    EXPECT_EQ(first._username->text(), "Pat");
    EXPECT_EQ(first._profilePicture->sprite(), "ProfilePicture_Default");

    profiles.SetActiveProfile(&second);
    // Each opening angle bracket in the name gets its own noparse pair and closing brackets stay
    // as they are. The bold tags therefore show as plain characters instead of styling the label.
    backend.Reply("/v2/user/profile", testing::ProfileReply("H12", 7, "<b>Bo</b>"));
    backend.Reply("/userQuest/get", "[]");
    backend.Get<UserProfileDataRequiredEvent>().Fire("H12");
    backend.Step(0.2);
    // A chosen name shows as typed: its tags are not markup.
    EXPECT_EQ(second._username->text(), "<noparse><</noparse>b>Bo<noparse><</noparse>/b>");
    EXPECT_EQ(first._username->text(), "Pat");  // only the active widget follows

    // Once the active widget is gone, a refresh updates the stored values only.
    engine::DestroyImmediate(&second.gameObject());
    // The service must notice that the widget is destroyed: ActiveProfile then tests false, and
    // Begin below stores the name without touching a widget.
    EXPECT_FALSE(profiles.ActiveProfile);
    profiles.Begin("Cy");
    EXPECT_EQ(profiles.Username, "Cy");
    EXPECT_EQ(first._username->text(), "Pat");
}

struct TutorialCase {
    const char* name;
    // An empty value leaves the preference unwritten, which is a different case from a stored 0.
    std::optional<int> completed;
    SceneTypes firstScene;
};

// A missing mark and a stored 0 both lead to the tutorial. Any other value counts as completed, as
// 5 shows next to 1.
TEST(FirstSceneTest, TheTutorialComesFirstUntilItIsCompleted) {
    const TutorialCase cases[] = {
        {"never played", std::nullopt, SceneTypes::PvPTutorial},
        {"not completed", 0, SceneTypes::PvPTutorial},
        {"completed", 1, SceneTypes::PvP_Base},
        {"any other mark", 5, SceneTypes::PvP_Base},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own backend, so the check for exactly one scene request does not
        // count those of earlier cases. The preference is written before Start because the first
        // scene depends on it.
        testing::BackendWorld backend;
        if (c.completed)
            PlayerPrefs::SetInt("IsTutorialCompleted", *c.completed);
        backend.StoreSession(12, "H12", 86400, 60);
        backend.Reply("/v2/user/profile", testing::ProfileReply("H12"));
        backend.Start();
        backend.Step(0.3);
        ASSERT_EQ(backend.sceneRequests.size(), 1u);
        EXPECT_EQ(backend.sceneRequests[0].type, c.firstScene);
    }
}

// Mode 99 matches no known mode, so nothing is selected and a warning names the number. The scene
// request still goes out; otherwise the player would be stuck at sign-in.
TEST_F(UserDataServiceTest, AnUnknownLastModeKeepsTheSelectionAndStillLeadsOn) {
    StartSignedIn(testing::ProfileReply("H12", 99));
    EXPECT_FALSE(PvpPersistentSceneData::SelectedMode);
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Warning, "last played mode 99"));
    EXPECT_EQ(backend.sceneRequests.size(), 1u);
}

// A profile whose hash id differs from the signed-in user's goes to the event for other users. The
// stored profile and the displayed name stay those of H12.
TEST_F(UserDataServiceTest, AnotherUsersProfileChangesNothing) {
    StartSignedIn(testing::ProfileReply("H12"));
    std::vector<std::string> others;
    backend.Get<OtherUsersProfileDataFetch>().Subscribe(
        [&](ProfileData profile) { others.push_back(profile.user->hashId); });
    backend.Reply("/v2/user/profile", testing::ProfileReply("H99", 7, "Someone"));
    backend.Get<UserProfileDataRequiredEvent>().Fire("H99");
    backend.Step(0.2);
    EXPECT_EQ(others, std::vector<std::string>{"H99"});
    EXPECT_EQ(Users().userData.profileData->user->hashId, "H12");
    EXPECT_EQ(Users().ProfileService->Username, "Player One");
}

// A 401 means the session is no longer accepted, so both stored keys are deleted. The device
// account sign-in comes later: there is no checkEmail request after 0.2 seconds, and exactly one
// after 0.5 more. No scene is requested, because no profile has arrived.
TEST_F(UserDataServiceTest, ARefusedProfileSignsInTheDeviceAccountAfterAPause) {
    backend.StoreSession(12, "H12", 86400, 60);
    backend.Reply("/v2/user/profile", "expired", 401, "Unauthorized");
    backend.Start();
    backend.Step(0.2);
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredSession::kUserInfoKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredSession::kAuthValuesKey));
    EXPECT_TRUE(backend.RequestsTo("/v1/user/checkEmail").empty());
    EXPECT_TRUE(
        backend.world.log().Contains(LogLevel::Warning, "Http Request Failed : /v2/user/profile"));
    backend.Step(0.5);
    EXPECT_EQ(backend.RequestsTo("/v1/user/checkEmail").size(), 1u);
    EXPECT_TRUE(backend.sceneRequests.empty());
}

// A missing reply and an unreadable one say nothing about the session, so it is kept and the
// profile is asked for again. The third request succeeds, with the same user hash in its form, and
// only then does the single scene request follow.
TEST_F(UserDataServiceTest, AProfileWithoutReplyIsAskedAgainAndTheSessionKept) {
    backend.StoreSession(12, "H12", 86400, 60);
    backend.NoReply("/v2/user/profile");
    backend.Reply("/v2/user/profile", "not json");
    backend.Reply("/v2/user/profile", testing::ProfileReply("H12"));
    backend.Start();
    backend.Step(2);
    EXPECT_TRUE(PlayerPrefs::HasKey(StoredSession::kUserInfoKey));
    auto profiles = backend.RequestsTo("/v2/user/profile");
    ASSERT_EQ(profiles.size(), 3u);
    EXPECT_EQ(profiles[2].form, (platform::FormFields{{"u", "H12"}}));
    EXPECT_TRUE(backend.RequestsTo("/v1/user/checkEmail").empty());
    EXPECT_EQ(backend.sceneRequests.size(), 1u);
}

TEST_F(UserDataServiceTest, LookUpsMatchExactlyAndTheSelectionMovesWhole) {
    // The loading is left out here; the test fills the user data by hand to control ids, codes and
    // selection marks.
    backend.Start(false);
    UserData& data = Users().userData;
    data.allGlimmets = {{3, "Bubo", "bubo", {}, {}, {}}, {5, "Croco", "croco", {}, {}, {}}};
    ProfileData& profile = data.profileData.emplace();
    for (int id : {3, 5, 7}) {
        InTeamGlimmetData owned;
        // Ids 3 and 7 both start from the Bubo entry, so two owned entries share the code "bubo"
        // and both are marked selected. Id 7 is absent from the catalogue.
        owned.Glimmy = data.allGlimmets[id == 5 ? 1 : 0];
        owned.Glimmy->id = id;
        owned.IsSelected = id == 3 || id == 7;
        profile.userGlimmets.push_back(owned);
    }
    profile.userGameModes = {{11, "team", true}};

    // With 3 and 7 both marked, the first in list order is returned.
    EXPECT_EQ(Users().GetSelectedGlimmetData()->Glimmy->id, 3);
    // Selecting 5 must clear every other mark, not just the first one found: the marks go from 1,
    // 0, 1 to 0, 1, 0.
    Users().SetSelectedGlimmetData(5);
    std::vector<int> marks;
    for (const auto& owned : profile.userGlimmets)
        marks.push_back(owned.IsSelected);
    EXPECT_EQ(marks, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Users().GetGlimmetDataWithAssetCode("croco")->id, 5);
    // Asset codes are case-sensitive. A failed look-up gives null for data and an empty optional
    // for codes, so callers have to test the result before using it.
    EXPECT_EQ(Users().GetGlimmetDataWithAssetCode("Croco"), nullptr);
    EXPECT_EQ(Users().GetGlimmetAssetCodeWithId(3), "bubo");
    EXPECT_EQ(Users().GetGlimmetAssetCodeWithId(4), std::nullopt);
    EXPECT_EQ(Users().GetGameModeCodeWithId(11), "team");
    EXPECT_EQ(Users().GetGameModeCodeWithId(6), std::nullopt);
    EXPECT_TRUE(Users().IsUserGlimmet("croco"));
    EXPECT_FALSE(Users().IsUserGlimmet("foxie"));
    // The owned entries 3 and 7 both carry this code, and the earlier one is returned.
    EXPECT_EQ(Users().GetUserGlimmetDataWithAssetCode("bubo")->Glimmy->id, 3);
}

}  // namespace
}  // namespace Glimmets
